#pragma once
#include <string>

class DataProblems;

// A map backdrop (*.dat): picture lines naming textures of the texture lists.
class BackdropCheck {
public:
    explicit BackdropCheck(DataProblems& problems) : problems_(problems) {}
    void Run(const std::string& file);

private:
    DataProblems& problems_;
};
