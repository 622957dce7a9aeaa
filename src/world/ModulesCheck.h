#pragma once
#include <string>

class DataProblems;

// modules.muf: the eighteen module types, each with a weight, price and name.
class ModulesCheck {
public:
    explicit ModulesCheck(DataProblems& problems) : problems_(problems) {}
    void Run(const std::string& file);

private:
    DataProblems& problems_;
};
