#pragma once
#include <string>

class DataProblems;

// config.muf: every setting the game cannot do without, read as the game reads it
// and kept to the range the game works with.
class ConfigCheck {
public:
    explicit ConfigCheck(DataProblems& problems) : problems_(problems) {}
    void Run(const std::string& file);

private:
    DataProblems& problems_;
};
