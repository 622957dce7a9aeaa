#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The reading helpers every data file goes through.
inline constexpr const char* kConfigFile = ".\\data\\config.muf";
inline constexpr const char* kStringsFile = ".\\data\\strings.muf";

// Missing keys read as 0 (the text default is a single space).
int ReadIntKey(std::string_view section, std::string_view key, std::string_view file);
// Missing keys read as " " (one space). The result holds at most capacity - 1 characters.
std::string ReadStringKey(std::string_view section, std::string_view key, std::string_view file,
                          size_t capacity = 513);
// A missing key reads as 0.0; a present key with an empty value gives the fallback.
float ReadFloatKey(std::string_view section, std::string_view key, std::string_view file, float fallback);
// "r,g,b,a" as 0xAARRGGBB.
uint32_t ReadColourKey(std::string_view section, std::string_view key, std::string_view file);
bool WriteIntKey(std::string_view section, std::string_view key, int value, std::string_view file);
bool WriteStringKey(std::string_view section, std::string_view key, std::string_view value,
                    std::string_view file);
// A whole number of section "config" of the configuration file, with a default,
// brought into its range when it has one.
int ReadConfigInt(std::string_view key, int fallback = 0);
// GetPrivateProfileInt with the caller's default.
int ReadProfileInt(std::string_view section, std::string_view key, int fallback, std::string_view file);
