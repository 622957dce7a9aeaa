#pragma once
#include <cstdint>
#include <string>

class Person;
class Ship;

// Keeps people's feelings moving: the morale of each crew member, which
// drifts every hour towards a target set by the state of the ship, and the
// opinion each person holds of each company, which events raise or lower.
// Also runs the hiring and wage talks, draws resignations at docking and
// gives shore leave its effect. One engine for the whole program.
class EmotionEngine {
public:
    // Event kinds: at a planet (index is a planet) or aboard a ship (index is a ship number).
    enum EventKind { kPlanetEvent = 1, kShipEvent = 2 };
    // A hiring or wage dialog with no job chosen yet.
    static constexpr int kNoJobChosen = 5;
    // Ships and planets are numbered below this.
    static constexpr int kIndexLimit = 100;
    // Morale target bounds of a player's ship.
    static constexpr double kTargetFloor = 10.0;
    static constexpr double kTargetCeiling = 100.0;
    static constexpr double kFuelQualityFloor = 0.4;

    // Values of section "config"; 0 each when missing.
    struct Tuning {
        int shoreValuePerDay = 0;    // MORALE_SHORE_VALUE_PER_DAY
        int shoreUpdateHours = 0;    // MORALE_SHORE_VALUE_UPDATE_HOURS
        int sicknessPenalty = 0;     // MORALE_SICKNESS_PENALTY
        int explosionPenalty = 0;    // MORALE_EXPLOSION_PENALTY
        int faultModifier = 0;       // MORALE_FAULT_MODIFIER
        int noFaultsModifier = 0;    // MORALE_NOFAULTS_MODIFIER
        int adriftModifier = 0;      // MORALE_ADRIFT_MODIFIER
        int towModifier = 0;         // MORALE_TOW_MODIFIER
        int unrefinedModifier = 0;   // MORALE_UNREFINED_MODIFIER
        int explosiveModifier = 0;   // MORALE_EXPLOSIVE_MODIFIER
        int illegalModifier = 0;     // MORALE_ILLEGAL_MODIFIER
        double resignModifier = 0;   // MORALE_RESIGN_MODIFIER
        int noBoardLimit = 0;        // EE_NOBOARD_LIMIT
        int sackPenalty = 0;         // EE_SACK_PENALTY
        int okTripBonus = 0;         // EE_OKTRIP_BONUS
        int tripStopPenalty = 0;     // EE_TRIPSTOP_PENALTY
        int towPenalty = 0;          // EE_TOW_PENALTY
        int viewTowPenalty = 0;      // EE_VIEWTOW_PENALTY
        int dumpPassenger = 0;       // EE_DUMP_PASSENGER
        int passengerExplosion = 0;  // EE_EXPLOSION_PENALTY
        // Read with the others; no rule uses them.
        int recalcInterval = 0, noJobLimit = 0, hijackedPenalty = 0, randomFluctRange = 0;
        int strikeThreshold = 0, mutinyThreshold = 0, resignThreshold = 0, sicknessThreshold = 0;
    };

    EmotionEngine();

    void LoadSettings();
    const Tuning& Settings() const { return tuning_; }
    // Tests and the data checker set values directly.
    Tuning& MutableSettings() { return tuning_; }

    // The hourly tick: shore leave, the companies' popularity, stewarding,
    // the player's crews drifting towards their targets, idle locals, opinion drift.
    void HourlyUpdate();
    // Kind 2: every non-droid crew member of the ship gains `amount` morale (0..100).
    void CrewEvent(int kind, double amount, int ship, int company);
    // Kind 1: the people of planet `index` change their opinion of the player's
    // company; kind 2: the passengers of ship `index` that of `company`.
    void OpinionEvent(int kind, int amount, int index, int company);

    // ---- hiring and wage talks
    void SetOffer(int wage, int job);
    int OfferedWage() const { return offeredWage_; }
    int SelectedJob() const { return selectedJob_; }
    // The confirm button of the hiring dialog: true when the candidate was hired
    // (the dialog closes). `ship` is the ship taking the candidate; null takes
    // the player's selected ship.
    bool HireTalk(Person& candidate, Ship* ship = nullptr);
    // The confirm button of the wage dialog: true when a job was chosen and the
    // new terms were put (the dialog closes).
    bool WageTalk(Person& member);
    // At a docking: at most one low-morale member of the player's staff resigns.
    void ResignationCheck();

    // ---- queries for the event manager and the windows
    // Mean morale of the ship's crew; 50 without crew.
    static double AverageCrewMorale(const Ship& ship);
    // Mean overall satisfaction of the ship's passengers; 50 without passengers.
    static double AveragePassengerSatisfaction(const Ship& ship);
    // The hour's morale target of a player's ship (10..100).
    double MoraleTarget(const Ship& ship) const;
    // What the resignation draw is compared with for this morale (0..50; 0: never).
    int ResignationOdds(double morale) const;
    // Crew members of the ship who are ill now.
    static int SickCrewCount(const Ship& ship);
    // How far the "MORALE:" attribute strip of the crew tab and the bar is filled (0..1).
    static double MoraleFill(const Person& person);

    // Hours until the next shore-leave step.
    int ShoreCountdown() const { return shoreCountdown_; }

    // Counters for the --simulate summary (not saved). Hours are counted per
    // human crew member of the player's ships; the strike and mutiny
    // thresholds only measure here, no rule acts on them.
    struct Tally {
        long crewHours = 0;
        long sickHours = 0;
        long belowStrikeHours = 0;
        long belowMutinyHours = 0;
        double moraleSum = 0.0;
    };
    const Tally& Counted() const { return tally_; }
    // One line: resignations, illnesses and the player's crew-hours by state.
    std::string SummaryLine() const;
    int resignationsPosted = 0;
    int illnessesCaught = 0;
    int playerIllnesses = 0;

private:
    void ShoreLeaveStep();
    void Stewarding(Ship& ship);
    void DriftCrewMorale(Ship& ship);
    static void IdleLocal(Person& p);
    void Count(const Ship& ship);

    Tuning tuning_;
    Tally tally_;
    int32_t offeredWage_ = 0;
    int32_t selectedJob_ = kNoJobChosen;
    int32_t shoreCountdown_ = 0;
};
