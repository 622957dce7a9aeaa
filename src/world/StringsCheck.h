#pragma once
#include <string>

class DataProblems;

// strings.muf: sections with gaps or stray "-" entries that hide texts, and the
// sections and entry counts the game asks for.
class StringsCheck {
public:
    explicit StringsCheck(DataProblems& problems) : problems_(problems) {}
    void Run(const std::string& file);

private:
    DataProblems& problems_;
};
