#pragma once
#include <cstdint>
#include <string>

// The fast headless simulation: loads a scenario as a new game would and runs
// the world on a virtual clock, with no drawing and no sound, as fast as the
// machine allows. Used for balancing, benchmarks and repeatable checks.
class VirtualClock;

class Simulation {
public:
    explicit Simulation(VirtualClock& clock) : clock_(clock) {}

    // Loads the scenario; false with a message when it cannot be started.
    bool Start(const std::string& scenarioPath, std::string& error);
    // Loads a saved game instead (it names its own scenario).
    bool Load(const std::string& savePath, std::string& error);
    // Writes the world as a saved game.
    bool Save(const std::string& savePath, std::string& error);
    // A checksum of the saved-game image of the world: what a save carries.
    uint64_t SavedStateChecksum() const;
    // The player's active ships outside a shipyard are flown from now on by
    // captains of the rivals' kind, under the rivals' rules, to measure the
    // rivals against a player who trades. Returns how many ships were taken.
    int FlyPlayerFleet();
    // Runs whole game hours (several frames each, so movement matches play).
    void RunHours(long hours);
    // Date, companies, ships and a checksum of the world state.
    std::string Summary() const;
    uint64_t Checksum() const;

    // The fewest frames of an hour; longer hours get more, so that no frame
    // is longer than the frame factor's clamp allows.
    static constexpr int kFramesPerHour = 10;
    // Frames for one game hour of that many milliseconds.
    static int FramesPerHour(double periodMs);

private:
    // Consignments waiting and in stasis, and per company those aboard its
    // ships, delivered, the haulage earned and the fines paid.
    static std::string CargoSummary();
    // Per rival company: cash, and the trips, passengers and cargo its captains carried.
    static std::string RivalSummary();

    VirtualClock& clock_;
    long hoursRun_ = 0;
};
