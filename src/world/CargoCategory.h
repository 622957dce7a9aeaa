#pragma once
#include <string>
#include <string_view>
#include <vector>

// One row of the cargo catalogue: section "cat<n>" of ".\data\cargo.muf".
// Every key reads 0 (numbers) or a single blank (texts) when missing, so a
// missing section is an empty category with all zeros.
class CargoCategory {
public:
    static constexpr int kCount = 31;
    static constexpr const char* kFile = ".\\data\\cargo.muf";

    static CargoCategory Read(int n, std::string_view file);
    // All 31 categories, cat0 to cat30.
    static std::vector<CargoCategory> ReadAll(std::string_view file);
    static std::string SectionName(int n) { return "cat" + std::to_string(n); }

    std::string name;  // at most 63 characters
    std::string description;
    int catfreq = 0;
    int prodIndust = 0, prodCommerce = 0, prodAgro = 0;
    bool canBePerishable = false;
    bool canBeHazard = false;
    int minWeight = 0, maxWeight = 0;
    // Never generated at random; its items keep their destination.
    bool fixed = false;
};
