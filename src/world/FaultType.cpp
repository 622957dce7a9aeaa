/*
 * Builds the fault catalogue from the faults file: ReadTable walks sections fault0, fault1 and on,
 * stopping at the first whose value reads -1, and hands each earlier index to Read, which fills
 * one FaultType from that section's keys.
 */
#include "world/FaultType.h"

#include "shell/IniKeys.h"

FaultType FaultType::Read(int i, std::string_view file) {
    const std::string s = SectionName(i);
    FaultType f;
    // The value is read with a default of -1 rather than through ReadIntKey, so a missing key
    // yields the sentinel that ReadTable stops at instead of 0.
    f.value = ReadProfileInt(s, "value", -1, file);
    f.baseRepairCost = ReadIntKey(s, "baserepaircost", file);
    f.baseRepairTime = ReadIntKey(s, "baserepairtime", file);
    f.description = ReadStringKey(s, "description", file, 64);
    f.systemAffected = ReadStringKey(s, "systemaffected", file, 64);
    f.minTechLevel = ReadIntKey(s, "mintechlevel", file);
    // Any non-zero number sets a flag, so 2 counts as set just as 1 does.
    f.reserved = ReadIntKey(s, "reserved", file) != 0;
    f.driveFailure = ReadIntKey(s, "bDriveFailure", file) != 0;
    f.minorEngineFault = ReadIntKey(s, "bMinorEngineFault", file) != 0;
    f.lifeSupportFailure = ReadIntKey(s, "bLifeSupportFailure", file) != 0;
    f.minorFuelLeak = ReadIntKey(s, "bMinorFuelLeak", file) != 0;
    f.majorEngineFault = ReadIntKey(s, "bMajorEngineFault", file) != 0;
    return f;
}

std::vector<FaultType> FaultType::ReadTable(std::string_view file) {
    std::vector<FaultType> table;
    // A hostile file cannot make the table endless: sections are finite, and
    // each step needs its own section.
    for (int i = 0;; ++i) {
        // For example, fault0 to fault2 with a value and fault3 without one give a table of three
        // entries.
        if (ReadProfileInt(SectionName(i), "value", -1, file) == -1) break;
        table.push_back(Read(i, file));
    }
    return table;
}
