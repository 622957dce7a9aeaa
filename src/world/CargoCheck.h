/*
 * Declares the cargo-file check, which reports into a shared DataProblems list.
 */
#pragma once
#include <string>

class DataProblems;

// cargo.muf: the 31 cargo categories.
class CargoCheck {
public:
    explicit CargoCheck(DataProblems& problems) : problems_(problems) {}
    void Run(const std::string& file);

private:
    DataProblems& problems_;
};
