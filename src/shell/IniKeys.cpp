/*
 * Wraps the profile store's text reads and writes with the program's defaults and limits. Integer,
 * string, float and colour reads all go through profile::GetString or profile::GetInt. Each read
 * has a fixed default text and buffer capacity. Writes report failure in the log and return false.
 * ReadConfigInt reads section "config" of the configuration file and passes the value through the
 * data bounds.
 */
#include "shell/IniKeys.h"

#include <vector>

#include "engine/DataBounds.h"
#include "platform/Profile.h"
#include "shell/DebugLog.h"

int ReadIntKey(std::string_view section, std::string_view key, std::string_view file) {
    // Reads into a buffer of 128 characters and converts the text with WholeNumber.
    return profile::WholeNumber(profile::GetString(section, key, " ", 128, file));
}

std::string ReadStringKey(std::string_view section, std::string_view key, std::string_view file,
                          size_t capacity) {
    // The capacity is capped at 513 whatever the caller asks for.
    if (capacity > 513) capacity = 513;
    return profile::GetString(section, key, " ", capacity, file);
}

float ReadFloatKey(std::string_view section, std::string_view key, std::string_view file, float fallback) {
    std::string v = profile::GetString(section, key, "0", 32, file);
    // A missing key reads as the default "0", which gives 0.0. Only a present key with an empty
    // value gives the fallback.
    if (v.empty()) return fallback;
    return static_cast<float>(profile::RealNumber(v));
}

uint32_t ReadColourKey(std::string_view section, std::string_view key, std::string_view file) {
    std::string v = profile::GetString(section, key, "0,0,0,0", 32, file);
    uint32_t parts[4] = {0, 0, 0, 0};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t comma = v.find(',', start);
        std::string_view field = std::string_view(v).substr(start, comma == std::string::npos ? v.npos : comma - start);
        // Each field keeps only its low 8 bits, so 300 becomes 44. "255,128,0,64" gives
        // 0x40FF8000.
        parts[i] = static_cast<uint32_t>(profile::WholeNumber(field)) & 0xFFu;
        // Fields that are absent stay 0, so "255,0,0" gives 0x00FF0000, with an alpha of 0.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    const uint32_t r = parts[0], g = parts[1], b = parts[2], a = parts[3];
    return (a << 24) | (r << 16) | (g << 8) | b;
}

bool WriteStringKey(std::string_view section, std::string_view key, std::string_view value,
                    std::string_view file) {
    if (profile::WriteString(section, key, value, file)) return true;
    // A failed write is logged, and the caller sees false.
    LogLine("could not write [" + std::string(section) + "] " + std::string(key) + " to " + std::string(file) +
            ": the file was left as it was");
    return false;
}

bool WriteIntKey(std::string_view section, std::string_view key, int value, std::string_view file) {
    return WriteStringKey(section, key, std::to_string(value), file);
}

int ReadProfileInt(std::string_view section, std::string_view key, int fallback, std::string_view file) {
    return profile::GetInt(section, key, fallback, file);
}

int ReadConfigInt(std::string_view key, int fallback) {
    int v = profile::GetInt("config", key, fallback, kConfigFile);
    // Any non-empty message from ClampWhole is written to the log.
    if (const std::string clamped = DataBounds::ClampWhole(kConfigFile, "config", key, v); !clamped.empty())
        LogLine(clamped);
    return v;
}
