/*
 * Keeps a company's money. Book and SettleDay move cash and add to the ledger totals, and each
 * settled day writes cash into a 100-slot ring that feeds the finance graph. Employees are linked
 * both ways, through the company's list and each person's employer pointer, and AddEmployee,
 * RemoveEmployee and Load keep the two in step. Load checks a whole record in a scratch company
 * before touching this one. Cheat keys build up in one process-wide buffer whose flags any code
 * can query.
 */
#include "business/Company.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "people/Person.h"
#include "platform/BinaryIO.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"

namespace {
// Indexed by the Ledger enum, so the order must match kFares through kCapital.
constexpr const char* kLabels[Company::kLedgerCount] = {"Fares", "Haulage", "Wages", "Repairs", "Landing fees",
                                                        "Towing fees", "Fines", "Fuel", "Capital"};

// Cheat words typed anywhere in the game; one buffer and one set of flags for the run.
struct CheatState {
    std::string buffer;
    int flags = 0;
};
CheatState& Cheats() {
    static CheatState state;
    return state;
}

// Maps a scan code to a digit, lowercase letter or space by the ranges below; for example code 2
// gives '1' and code 17 gives row1[1], 'w'. Any other code gives 0, which CheatKey ignores.
char KeyChar(int code) {
    if (code >= 2 && code <= 10) return static_cast<char>('1' + code - 2);
    if (code == 11) return '0';
    static const char row1[] = "qwertyuiop";
    static const char row2[] = "asdfghjkl";
    static const char row3[] = "zxcvbnm";
    if (code >= 16 && code <= 25) return row1[code - 16];
    if (code >= 30 && code <= 38) return row2[code - 30];
    if (code >= 44 && code <= 50) return row3[code - 44];
    if (code == 57) return ' ';
    return 0;
}

// NaN gives 0, and values beyond int32 stop at its ends instead of overflowing the cast: 3e9
// becomes 2147483647, and -1.7 truncates to -1.
int32_t TruncateToInt(double v) {
    if (std::isnan(v)) return 0;
    v = std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max()));
    return static_cast<int32_t>(v);
}
}  // namespace

Company::Company() {
    for (auto& h : cashHistory) h = TruncateToInt(cash);
}

const char* Company::LedgerLabel(int category) {
    return (category >= 0 && category < kLedgerCount) ? kLabels[category] : "";
}

void Company::Book(int category, double amount) {
    if (!GASSERT(category >= 0 && category < kLedgerCount)) return;
    // Expenses are stored as positive amounts, and only the sign applied to cash differs: booking
    // 100 as Fuel lowers cash by 100 and raises ledger[kFuel] by 100.
    cash += IsIncome(category) ? amount : -amount;
    ledger[static_cast<size_t>(category)] += amount;
}

void Company::SetName(const std::string& text) {
    // Control characters never enter a name: it is written back to the configuration and shown on screen.
    name.clear();
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) name += c;
    // Keeps the name within the 64-byte field that Save writes.
    if (name.size() > 63) name.resize(63);
}

void Company::AddEmployee(Person* person) {
    if (!GASSERT(person != nullptr)) return;
    // A second add changes nothing, so the list never holds a person twice.
    if (std::find(employees.begin(), employees.end(), person) != employees.end()) {
        GASSERT(person->employer == this);
        return;
    }
    employees.push_back(person);
    person->employer = this;
}

void Company::RemoveEmployee(Person* person) {
    if (!person) return;
    employees.erase(std::remove(employees.begin(), employees.end(), person), employees.end());
    person->employer = nullptr;
}

int Company::DailyWages() const {
    int sum = 0;
    for (const Person* p : employees) sum += p->DailyWage();
    return sum;
}

void Company::RecordCashHistory() {
    // An out-of-range position restarts the ring at slot 0 instead of writing outside it; after
    // the write, slot 99 wraps to 0.
    if (historyPos < 0 || historyPos > 99) historyPos = 0;
    cashHistory[static_cast<size_t>(historyPos)] = TruncateToInt(cash);
    historyPos = historyPos + 1 >= 100 ? 0 : historyPos + 1;
}

void Company::SettleDay() {
    // With this cheat the whole day is skipped, including the cash-history entry.
    if (CheatActive(kNoWages)) return;
    const int w = DailyWages();
    cash -= w;
    ledger[kWages] += w;
    RecordCashHistory();
}

void Company::Save(BinaryWriter& out) const {
    // The employee count is written twice: here as a header that Load skips, and again before the
    // ids. The field order must match Load.
    out.I32(static_cast<int32_t>(employees.size()));
    for (double v : ledger) out.F64(v);
    out.FixedText(name, 64);
    out.I32(index);
    out.I32(historyPos);
    out.F64(cash);
    for (int32_t h : cashHistory) out.I32(h);
    out.I32(static_cast<int32_t>(employees.size()));
    for (const Person* p : employees) {
        if (p->employer != this) std::fprintf(stderr, "employer save error\n");
        out.I32(p->id);
    }
}

bool Company::Load(BinaryReader& in, const std::function<Person*(int)>& findPerson) {
    LogLine("loading Company");
    // Everything is read into a scratch Company first, so a damaged record leaves this one
    // unchanged.
    Company read;
    in.I32();  // employee count header, not needed
    for (double& v : read.ledger) v = in.F64();
    read.name = in.FixedText(64);
    read.index = in.I32();
    read.historyPos = in.I32();
    read.cash = in.F64();
    for (int32_t& h : read.cashHistory) h = in.I32();
    const int32_t count = in.I32();
    // The count is checked against the bytes left, four per id, before any id is read, so a huge
    // count cannot start a long loop.
    if (!in.Ok() || read.index < 0 || read.index > 3 || read.historyPos < 0 || read.historyPos > 99 || count < 0 ||
        static_cast<size_t>(count) > in.Remaining() / 4)
        return false;
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < count; ++i) ids.push_back(in.I32());
    if (!in.Ok() || !std::isfinite(read.cash)) return false;
    for (double v : read.ledger)
        if (!std::isfinite(v)) return false;
    // Every employee must be found before the company changes.
    std::vector<Person*> staff;
    for (int32_t personId : ids) {
        Person* p = findPerson ? findPerson(personId) : nullptr;
        if (!p) {
            LogLine("loading Company: no person " + std::to_string(personId));
            return false;
        }
        staff.push_back(p);
    }

    // The old staff are released only now that the load can no longer fail.
    for (Person* p : employees)
        if (p->employer == this) p->employer = nullptr;
    ledger = read.ledger;
    // Goes through SetName, so a loaded name is filtered and cut like a typed one.
    SetName(read.name);
    index = read.index;
    historyPos = read.historyPos;
    cash = read.cash;
    cashHistory = read.cashHistory;
    employees.clear();
    for (Person* p : staff) {
        // A person on another company's staff list leaves it, so no one is paid twice.
        if (p->employer && p->employer != this) p->employer->RemoveEmployee(p);
        AddEmployee(p);
    }
    return true;
}

void Company::CheatKey(int scanCode) {
    CheatState& s = Cheats();
    // A word matches only when it is the whole buffer, so letters typed before it prevent the
    // match until this reset clears them.
    if (scanCode == 28 || s.buffer.size() > 62) {
        s.buffer.clear();
        return;
    }
    const char c = KeyChar(scanCode);
    if (!c) return;
    s.buffer += c;
    static const std::pair<const char*, int> kWords[] = {
        {"plovnik", kFrozenMorale}, {"grunlaps", kFreeFuel}, {"fixitronzeta", kNoFaults}, {"tomple", kNoWages},
        {"drumkite", kNoLensFlare}, {"fernwobble", kCashBoost}, {"quax", kWinLevel}};
    for (const auto& [word, flag] : kWords) {
        if (s.buffer != word) continue;
        s.flags |= flag;
        s.buffer.clear();
        Game& game = Registry::Get<Game>();
        game.PlaySound(1);
        std::fprintf(stderr, "Cheat activated\n");
        // Paid at each match, to the first company only, and not booked in the ledger.
        if (flag == kCashBoost) game.companies[0].cash += 50000;
        return;
    }
}

bool Company::CheatActive(int flag) { return (Cheats().flags & flag) != 0; }
void Company::ClearCheats() {
    Cheats().flags = 0;
    Cheats().buffer.clear();
}
void Company::SetCheat(int flag) { Cheats().flags |= flag; }
