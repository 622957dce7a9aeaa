/*
 * Writes the program's debug log. Open and Restart recreate the file empty, and Open also reads
 * from debug.conf which categories are switched on. Every Write line carries the clock time and
 * the game's hour of the year, and the file is flushed after each line so nothing waits in the
 * buffer.
 */
#include "shell/DebugLog.h"

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shell/GDate.h"
#include "shell/IniKeys.h"

namespace {
struct CategoryKey {
    uint8_t bit;
    const char* key;
    const char* message;
};
// Each bit matches a DebugLog::Category value. Open sets the bit of each key whose value in
// debug.conf is nonzero and logs that key's message.
constexpr CategoryKey kCategories[] = {
    {1, "CARGODEBUG", "Cargo debugging enabled"},
    {2, "PASSENGERDEBUG", "Passenger debuggining enabled"},
    {4, "EVENTDEBUG", "Event debugging enabled"},
    {8, "CREWDEBUG", "Crew debugging enabled"},
    {16, "INPUTDEBUG", "input debugging enabled"},
    {32, "FAULTDEBUG", "fault debugging enabled"},
    {64, "SYSTEMDEBUG", "system debugging enabled"},
    {128, "FRAMEDEBUG", "frame debugging enabled"},
};

FILE* CreateLogFile() {
    // The folder is made first because fopen with "w" does not create directories. If the open
    // fails, file_ stays null and every later write is skipped.
    fs_util::MakeDirectories(".\\debugdata");
    return std::fopen(paths::Resolve(DebugLog::kPath).c_str(), "w");
}
}  // namespace

DebugLog::~DebugLog() {
    if (file_) std::fclose(file_);
}

void DebugLog::Open(const std::string& firstLine) {
    // Flags are cleared so that reopening reflects only the current config.
    flags_ = 0;
    name_ = "DEBUG";
    if (file_) std::fclose(file_);
    file_ = CreateLogFile();
    RawLine(firstLine);
    for (const auto& c : kCategories) {
        if (ReadProfileInt("config", c.key, 0, ".\\data\\debug.conf") != 0) {
            flags_ |= c.bit;
            Write(c.message);
        }
    }
}

void DebugLog::RawLine(const std::string& text) {
    if (!file_) return;
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

void DebugLog::Write(const std::string& text) {
    if (!file_) return;
    // Find rather than Get, so logging never creates a GDate; without one, the hour reads 0.
    const GDate* date = Registry::Find<GDate>();
    const int hour = date ? date->HourOfYear() : 0;
    std::fprintf(file_, "t: %f H:%d - %s \n", clock_source::NowMs(), hour, text.c_str());
    std::fflush(file_);
}

void DebugLog::Restart() {
    if (file_) std::fclose(file_);
    file_ = CreateLogFile();
    RawLine("----DEBUG FILE----");
}

// Only Close writes the trailer; the destructor closes the file without it.
void DebugLog::Close() {
    if (!file_) return;
    std::fputs("END DEBUG---\n", file_);
    std::fclose(file_);
    file_ = nullptr;
}

// Get creates a DebugLog on first use, and that log has no file, so lines are dropped until Open
// is called.
void LogLine(const std::string& text) { Registry::Get<DebugLog>().Write(text); }
