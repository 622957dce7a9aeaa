#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "people/Vessel.h"
#include "ships/FuelTank.h"
#include "ships/GCargoBay.h"
#include "ships/GFaultList.h"
#include "ships/GameObject.h"
#include "ships/ModuleType.h"
#include "ships/ShipConfig.h"

class Company;
class Destination;
class Module;
class Person;
class ScenarioFile;
class ShipView;
class BinaryWriter;
class BinaryReader;

// A hull full of modules that flies between planets. The player's ships are
// moved here every frame; rival ships share the record and the hourly update
// but their agents move them.
class Ship : public GameObject, public Vessel {
public:
    enum State : int32_t {
        kDocked = 0,
        kInTransit = 1,
        kInOrbit = 2,
        kDisabled = 3,
        kTowed = 4,
        kInShipyard = 6,
        kAwaitingOrders = 7,
        kUnplaced = 8,
    };
    static constexpr int32_t kDriveFailureMark = 0x80;
    static constexpr int kMinimumTowFee = 60;
    static constexpr int kBaseSalePrice = 20000;
    static constexpr int kSpriteSize = 30;
    // Refusal codes of the departure check besides the crew's message numbers.
    static constexpr int kAtmosphereRefusal = -17;

    Ship();
    ~Ship() override;

    void Reset();
    // Section "ship<index + 1>" of the scenario; the level's planets must be loaded.
    void LoadFromScenario(const ScenarioFile& file, int index);
    void Save(BinaryWriter& out) const;
    // False (and the ship unchanged) for a damaged record. Afterwards the crew,
    // bunks and speed are recounted from what was loaded.
    bool Load(BinaryReader& in);
    static bool IsValidState(int s);
    void SetState(int s);

    // ---- recomputations
    void Reconfigure();
    void UpdateWeight();
    void UpdateSpeed();
    void UpdateFuelRate();
    void UpdateRange();
    void UpdateWear();
    void RecountCrew();
    void Refresh() override { RecountCrew(); }

    // ---- simulation
    void HourlyUpdate();
    void Move();
    void Arrive();
    Destination* ChooseTowTarget() const;
    int TowFeeTo(const Destination* planet) const;

    // ---- player commands
    // False when no tow can be had (not disabled, or the drive failed).
    bool AcceptTow();
    void RequestDocking();
    void PayAndDock(double demand);
    void Dock();
    void PayFares();
    // The first refusal of the departure checks: a "messages" number,
    // kAtmosphereRefusal, or 0 when the ship may leave.
    int DepartureRefusal() const;
    bool CanDepart();
    // A course to the planet nearest the map point (the clicked position plus
    // the scroll offset). False when no course was set.
    bool PlotCourse(double mapX, double mapY);
    // Buys a module offered where the ship is docked: 0, or the refusal's message number.
    int BuyModule(Module* module);
    // Hires or boards a person; a human without a free bunk is not taken.
    void AddCrew(Person* person) override;
    void TakeAboard(Person* person);
    void DismissCrew(int personId);
    // Selects the ship for a course on the map; false when it may not be sent.
    bool BeginCourseSelection();

    // ---- queries
    bool HasPassengerRoom() const;
    bool HasHandlingCapacity(int extraTons) const;
    // Handling capacity and hold space for `tons` of one cargo class.
    bool CanLoad(int cargoClass, int tons) const;
    // The same for a waiting consignment: its kind decides the space it needs.
    bool CanLoad(const CargoItem& item) const;
    Module* FreeCabin() const;
    Module* FreeBunk() const;
    int Spokesperson(int job = 0) const;
    // The crew-speaker dialog with "messages" entry `message`, spoken by the Spokesperson.
    void CrewSays(int message) const;
    double HourlyWages() const;
    int QuartersNeeded() const;
    int ScrapValue() const;
    bool IsPlayers() const;
    bool HasModule(int type) const { return config.Count(type) > 0; }
    // Lets an answer that may come after the ship is gone tell that it is.
    std::weak_ptr<char> Lifetime() const { return alive_; }

    // ---- drawing
    void Draw(const ShipView& view);
    // Degrees clockwise from straight up towards the target (0 without one).
    double BearingToTarget() const;
    // The ship's window: selects it and asks the screen for its summary (the
    // player's) or rival window, unless it is inactive or in a shipyard.
    bool OpenWindow();
    // A left click on the map within 15 pixels of a ship drawn there opens its window.
    bool OnLeftClick(const ShipView& view);
    // A right click on a ship drawn on the map starts plotting its course.
    bool OnRightClick(const ShipView& view);

    // ---- what passengers and crew ask of the ship they are in
    Company* VesselOwner() const override { return owner; }
    bool IsDocked() const override { return state == kDocked; }
    Destination* DockedPlanet() const override { return dockedAt; }
    int PassengerRate() const override { return passengerRate; }
    int FaultCount() const override;
    bool LifeSupportFailed() const override;
    double BaseSpeed() const override { return baseSpeed; }

    // ---- rules of a fitted hull, shared with the data checker
    // Tons of a hull with these module types fitted (unknown types weigh 0).
    static int32_t WeightOf(const std::vector<int>& types, const std::array<ModuleType, kModuleTypeCount>& catalogue);
    // A pilot, and an engineer once there are two drives or more.
    static bool CrewCanFly(const std::array<int32_t, 5>& count, int driveUnits);
    // Thrust per ton; 0 without weight.
    static double BaseSpeedOf(const ShipConfig& c, int32_t weight);
    // Fuel burnt per 100 map steps.
    static double FuelRateOf(const ShipConfig& c, double baseFuelConsumption, int leaks);
    static double RangeOf(double fuelTons, double rate, double speed);
    // Standard fuel a new ship starts with: its tanks full, in whole tons.
    static float StartingFuel(const ShipConfig& c, float tankCapacity);
    // The crew's refusal to leave (a "messages" number) or 0.
    static int CrewRefusal(const std::array<int32_t, 5>& count, const std::array<int32_t, 5>& skill, int driveUnits,
                           int32_t weight, int tonsAboard);

    static const char* StateName(int s);
    // Whole map units between two points, from truncated coordinates.
    static int IntDistance(double x1, double y1, double x2, double y2);

    int32_t lowFuelWarned = 0;
    int32_t totalWeight = 0;
    double range = 0.0;
    double fuelRate = 0.0;
    double baseSpeed = 0.3;
    double currentSpeed = 0.3;
    double effectiveSpeed = 0.3;
    int32_t shipFlags = 0;
    int32_t wear = 0;
    int32_t crewTotal = 0;
    Destination* dockedAt = nullptr;
    Destination* orbiting = nullptr;
    Destination* target = nullptr;
    Destination* towTarget = nullptr;
    int32_t passengerRate = 0;
    int32_t cargoRate = 0;
    int32_t cargoSpace = 0;
    ShipConfig config;
    int32_t aiControlled = 1;
    int32_t towFee = 0;
    int32_t salePrice = kBaseSalePrice;
    int32_t bitmap = 0;
    std::array<int32_t, 5> crewCount{};
    std::array<int32_t, 5> crewSkill{};
    FuelTank fuel;
    Sprite sprite;
    GCargoBay cargoBay;
    GFaultList faults{this};
    Company* owner = nullptr;
    int32_t state = kUnplaced;

private:
    void RunDry();
    // Human crew whose saved bunk was not found take a free one, if any.
    void ReseatBunkless();
    void Advance(double move, double bearing);
    double TowSpeed() const;
    void Refuel();
    void DrawTowBeam(float sx, float sy, float tx, float ty);

    // Scroll counters of the two tow-beam layers (0..99).
    int beamUp_ = 0;
    int beamDown_ = 0;
    // Expires with the ship, so an answer that arrives later can tell it is gone.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};
