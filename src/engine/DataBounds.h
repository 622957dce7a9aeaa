#pragma once
#include <span>
#include <string>
#include <string_view>

// The range the game accepts for every number it reads from its data files.
// A value outside its range is brought to the nearest end where it is read,
// with a line in the debug log naming the file, key and value; the data check
// reports the same values against the same ranges, so a player hears of them
// before a game does. Not-a-number counts as below every range.
class DataBounds {
public:
    struct Bound {
        const char* section;
        const char* key;
        double lo, hi;
        const char* why;
        bool required;  // the data check asks for the key to be present
    };
    // The keys of the configuration file that have a range.
    static std::span<const Bound> ConfigBounds();
    // The range of a key of the configuration file, or null.
    static const Bound* Find(std::string_view section, std::string_view key);

    static bool Contains(double v, double lo, double hi) { return v >= lo && v <= hi; }
    static bool Contains(const Bound& b, double v) { return Contains(v, b.lo, b.hi); }
    // The value brought into lo..hi, logged when it moved.
    static long long Whole(std::string_view file, std::string_view section, std::string_view key, long long v,
                           long long lo, long long hi);
    static double Real(std::string_view file, std::string_view section, std::string_view key, double v, double lo,
                       double hi);
    // Brings v into the table's range without logging; the log line, or empty when it was inside.
    static std::string ClampWhole(std::string_view file, std::string_view section, std::string_view key, int& v);
    // The same by the table; a key without a range passes unchanged.
    static int ConfigWhole(std::string_view file, std::string_view section, std::string_view key, int v);
    static double ConfigReal(std::string_view file, std::string_view section, std::string_view key, double v);

    // ---- ranges of values outside the configuration table
    // Sound attenuation in hundredths of a decibel, and playback rates in Hz.
    static constexpr long long kAttenuationLo = 0, kAttenuationHi = 10000;
    static constexpr long long kRateLo = -192000, kRateHi = 192000;  // a negative rate is refused where it is set
    // A module's market frequency; twenty types summed stay far inside an int.
    static constexpr long long kModuleFreqLo = 0, kModuleFreqHi = 1000000;
    // A module's weight in tons, price and daily maintenance in credits.
    static constexpr long long kModuleWeightHi = 1000, kModulePriceHi = 10000000, kModuleMaintenanceHi = 1000;
    // Alternatives of one string-table entry ("n=-k").
    static constexpr long long kVariantsLo = 1, kVariantsHi = 256;
    // A planet's price factor for modules.
    static constexpr double kCostMultiplierLo = 0.0, kCostMultiplierHi = 100.0;
    // The largest screen the game draws without a display to bound it.
    static constexpr int kScreenMaxWidth = 4096, kScreenMaxHeight = 4096;
    static constexpr int kScreenMinWidth = 800, kScreenMinHeight = 600;
    // Entries a texture or surface list may make, and the pixels all listed surfaces may hold.
    static constexpr int kListedTextures = 1024, kListedSurfaces = 256;
    static constexpr long long kSurfacePixels = 32LL * 1024 * 1024;
};
