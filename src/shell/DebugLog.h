#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// The debug log ".\debugdata\debug.txt": one time-stamped line per event, with
// eight categories switched on in ".\data\debug.conf".
class DebugLog {
public:
    enum Category : uint8_t {
        kCargo = 1,
        kPassenger = 2,
        kEvent = 4,
        kCrew = 8,
        kInput = 16,
        kFault = 32,
        kSystem = 64,
        kFrame = 128,
    };

    ~DebugLog();
    void Open(const std::string& firstLine);
    void Write(const std::string& text);
    void Restart();
    void Close();
    bool Has(uint8_t category) const { return (flags_ & category) != 0; }
    bool IsOpen() const { return file_ != nullptr; }
    uint8_t Flags() const { return flags_; }

    static constexpr const char* kPath = ".\\debugdata\\debug.txt";

private:
    void RawLine(const std::string& text);

    uint8_t flags_ = 0;
    std::string name_ = "DEBUG";
    FILE* file_ = nullptr;
};

// Shorthand for a line in the program-wide debug log.
void LogLine(const std::string& text);
