#pragma once
#include <string>

class DataProblems;

// faults.muf: the fault catalogue and the faults the game asks for by name.
class FaultsCheck {
public:
    explicit FaultsCheck(DataProblems& problems) : problems_(problems) {}
    void Run(const std::string& file);

private:
    DataProblems& problems_;
};
