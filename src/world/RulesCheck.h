#pragma once
#include <string>

class DataProblems;

// rules.muf: the syllable sets and formats every person's name is made from.
class RulesCheck {
public:
    explicit RulesCheck(DataProblems& problems) : problems_(problems) {}
    void Run(const std::string& file);

private:
    DataProblems& problems_;
};
