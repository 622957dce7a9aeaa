#pragma once
#include <cstdint>
#include <string>

// Every amount the game shows: "1,234,567"; negative amounts get a leading "-".
std::string FormatThousands(int32_t n);
// Amounts held as doubles (company cash) are clamped into the int32 range first.
std::string FormatThousands(double amount);
