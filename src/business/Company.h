#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Person;
class BinaryWriter;
class BinaryReader;

// One of the four companies of a level: cash, the nine ledger totals, the
// employees and the daily cash history behind the finance graph.
class Company {
public:
    enum Ledger { kFares, kHaulage, kWages, kRepairs, kLandingFees, kTowingFees, kFines, kFuel, kCapital,
                  kLedgerCount };
    enum Cheat { kFrozenMorale = 1, kFreeFuel = 2, kNoFaults = 4, kNoWages = 8, kNoLensFlare = 16,
                 kCashBoost = 32, kWinLevel = 64 };

    Company();

    // Income adds to cash, expenses subtract; the category total grows by the amount.
    void Book(int category, double amount);
    static const char* LedgerLabel(int category);
    static bool IsIncome(int category) { return category == kFares || category == kHaulage; }

    void AddEmployee(Person* person);
    void RemoveEmployee(Person* person);
    int DailyWages() const;
    void RecordCashHistory();
    // The daily settlement: wages paid and booked, then the cash history.
    void SettleDay();
    bool IsPlayer() const { return index == 0; }
    void SetName(const std::string& text);

    void Save(BinaryWriter& out) const;
    // `findPerson` turns a saved person id into the person (or null). False on a damaged record.
    bool Load(BinaryReader& in, const std::function<Person*(int)>& findPerson);

    // Typed keys for the cheat words; the flags are shared by the whole program.
    static void CheatKey(int scanCode);
    static bool CheatActive(int flag);
    static void ClearCheats();
    static void SetCheat(int flag);

    std::array<double, kLedgerCount> ledger{};
    std::string name = "default inc";  // at most 63 characters
    int32_t index = 0;
    std::array<int32_t, 100> cashHistory{};
    int32_t historyPos = 0;
    std::vector<Person*> employees;
    double cash = 0.0;
    int32_t popularity = 50;
};
