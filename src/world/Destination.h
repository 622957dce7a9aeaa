#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/Sprite.h"
#include "ships/GameObject.h"
#include "world/ActivityCycle.h"
#include "world/Atmosphere.h"
#include "world/DockIcon.h"
#include "world/GoingRateQueue.h"

class BinaryReader;
class BinaryWriter;
class ScenarioFile;
class ShipView;

// A planet of the level: a map object with an economy (production levels and
// going rates), law and tech levels, a landing fee, maybe a shipyard, and an
// atmosphere that now and then closes it to docking.
class Destination : public GameObject {
public:
    static constexpr int kMaxPlanets = 30;
    static constexpr size_t kNotesCapacity = 255;           // 254 characters
    static constexpr size_t kDockingMessageCapacity = 128;  // 127 characters
    static constexpr int kBitmapCount = 16;
    static constexpr const char* kDefaultDockingMessage = "Permission to dock granted";
    static constexpr uint32_t kLabelColour = 0xFF5454CA;

    struct DistanceEntry {
        int32_t index = 0;
        int32_t valid = 0;
        double distance = 0.0;
    };

    Destination();

    // Width and height in pixels of the planet picture `bitmap` (0..15).
    static int SizeForBitmap(int bitmap);

    // ResetDestination.
    void Reset();
    // Reads section "planet<number>" of the scenario (number counts from 1).
    void ReadFromScenario(const ScenarioFile& file, int number);

    void AddPassengerFare(int32_t fare);
    void AddCargoRate(int32_t rate);
    void RecomputeGoingRates();

    void HourlyUpdate();
    void DailyUpdate();

    // Someone in the starport bar without an employer who is good enough to
    // be hired as a pilot (an engineer).
    bool HasPilotForHire() const;
    bool HasEngineerForHire() const;

    // Distance in map units to planet j (0 outside the table).
    double DistanceTo(int j) const {
        return j >= 0 && j < kMaxPlanets ? distances[static_cast<size_t>(j)].distance : 0.0;
    }
    bool IsDockingBlocked() const { return atmosphere.IsFailing(); }

    // The planet picture at its map position minus the scroll offset, the glow
    // of a failing atmosphere, the name label and the selection marker. The
    // map's view (scroll, mouse, screen) is the one the ships draw with.
    void Draw(const ShipView& view);
    // A left click on the map: the dock tags first, then the planet picture
    // selects the planet and asks for its window. True when taken.
    bool OnClick(const ShipView& view);
    // Whether the label is shown: selected, hovered or labels switched on.
    bool WantsLabel(const ShipView& view, bool labelsOn) const;
    // Top left of the label text for a text of that width.
    void LabelPosition(float textWidth, const ShipView& view, float& textX, float& textY) const;

    void Save(BinaryWriter& out) const;
    // False (and the planet unchanged) for a damaged record.
    bool Load(BinaryReader& in);

    int32_t bitmap = 0;
    int32_t techlevel = 999;
    int32_t lawlevel = 999;
    int32_t starport = 1;
    int32_t landingfee = 0;
    std::string dockingMessage = kDefaultDockingMessage;
    int32_t activityLevel = 0;
    std::array<DistanceEntry, kMaxPlanets> distances{};
    int32_t produce_agro = 33, produce_indust = 33, produce_commerce = 33;
    double passengerGoingRate = 0.0;
    double cargoGoingRate = 0.0;
    int32_t reserved = 0;
    GoingRateQueue passengerQueue;
    GoingRateQueue cargoQueue;
    ActivityCycle cycle;
    Sprite sprite;
    Atmosphere atmosphere;
    DockIcon dockIcon;
    std::string notes = "No information available";
    // Price factor of the modules offered here.
    float moduleCostMultiplier = 1.0f;

private:
    // While a course is plotted: what docking here costs the ship being routed.
    void DrawLandingFee(const ShipView& view);
    int QueueLength() const;
    bool HasForHire(int job) const;

};
