/*
 * Formats whole amounts with a comma every three digits. The double overload first maps NaN to
 * zero, then clamps the value into the int32 range and truncates it toward zero, and hands the
 * result to the integer overload.
 */
#include "engine/FormatThousands.h"

#include <cmath>
#include <limits>

std::string FormatThousands(int32_t n) {
    if (n == 0) return "0";
    // Work in 64 bits so the most negative int32 has a positive counterpart.
    int64_t v = n;
    const bool negative = v < 0;
    if (negative) v = -v;
    std::string digits = std::to_string(v);
    std::string out;
    const size_t len = digits.size();
    for (size_t i = 0; i < len; ++i) {
        // For "1234567", len is 7, so a comma goes before i=1 and before i=4, where (7-i)%3==0,
        // giving "1,234,567".
        if (i > 0 && (len - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string FormatThousands(double amount) {
    if (std::isnan(amount)) return "0";
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    if (amount < lo) amount = lo;
    if (amount > hi) amount = hi;
    return FormatThousands(static_cast<int32_t>(amount));
}
