#pragma once
#include <string>
#include <string_view>
#include <vector>

// One kind of breakdown: section "fault<i>" of ".\data\faults.muf". Integer
// keys read 0 and texts a single blank when missing; a flag is set when
// non-zero.
class FaultType {
public:
    static constexpr const char* kFile = ".\\data\\faults.muf";

    // fault0, fault1, ... up to the first section whose "value" reads -1
    // (a missing key does).
    static std::vector<FaultType> ReadTable(std::string_view file);
    static FaultType Read(int i, std::string_view file);
    static std::string SectionName(int i) { return "fault" + std::to_string(i); }

    int value = 0;  // severity
    int baseRepairCost = 0;
    int baseRepairTime = 0;
    std::string description;  // at most 63 characters; faults are found by it
    std::string systemAffected;
    int minTechLevel = 0;
    bool reserved = false;  // only ever given by name
    bool driveFailure = false;
    bool minorEngineFault = false;
    bool lifeSupportFailure = false;
    bool minorFuelLeak = false;
    bool majorEngineFault = false;
};
