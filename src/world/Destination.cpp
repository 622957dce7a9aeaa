/*
 * Implements a map destination: it reads its values from a scenario's "planet<n>" section with
 * clamping and logging, keeps passenger and cargo going-rate queues, steps its atmosphere hourly
 * and its activity cycle daily, saves and loads its state, draws the planet with its
 * failing-atmosphere glow, label and landing fee, and handles clicks. Reset puts every value back
 * to defaults and relinks the atmosphere, and ReadFromScenario then overwrites them from the file.
 * Load checks the whole record on a scratch object before this one changes. Shared services such
 * as the game, settings, renderer and text engine are found through Registry.
 */
#include "world/Destination.h"

#include <algorithm>
#include <cmath>

#include "business/ScreenQueue.h"
#include "business/ScreenRequest.h"
#include "engine/D3DEngine.h"
#include "engine/DataBounds.h"
#include "engine/FormatThousands.h"
#include "engine/TextEngine.h"
#include "people/Person.h"
#include "platform/BinaryIO.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "ships/ShipView.h"
#include "world/Destinations.h"
#include "world/GCourseSetter.h"
#include "world/ScenarioFile.h"

namespace {
// Width and height for each planet picture, indexed by bitmap.
constexpr int kSizes[Destination::kBitmapCount] = {90, 75, 80, 82, 42, 45, 52, 65, 70, 62, 70, 75, 65, 62, 55, 70};

// Map positions far outside any map only overflow the screen arithmetic.
constexpr int kPositionLimit = 1000000;

// Keeps a scenario value inside the range the game can work with; a value
// outside it is logged and clamped.
int32_t Clamped(int32_t v, int32_t lo, int32_t hi, const std::string& section, const char* key) {
    // Example: lawlevel 1500 with 0..999 logs "planet3: lawlevel 1500 out of range, using 999" and
    // returns 999.
    if (v >= lo && v <= hi) return v;
    const int32_t c = std::clamp(v, lo, hi);
    LogLine(section + ": " + key + " " + std::to_string(v) + " out of range, using " + std::to_string(c));
    return c;
}
}  // namespace

Destination::Destination() {
    // Reset links the atmosphere again, so the link holds either way.
    atmosphere.planet = this;
    Reset();
    // These are set after Reset, which leaves notes untouched, so notes keeps its value until
    // ReadFromScenario replaces it.
    notes = "No information available";
    isPlanet = true;
    reserved = 0;
}

// An out-of-range index gets the size of picture 0 rather than reading past the table.
int Destination::SizeForBitmap(int b) { return (b >= 0 && b < kBitmapCount) ? kSizes[b] : kSizes[0]; }

void Destination::Reset() {
    GameObject::Reset();
    x = y = 0.0;
    techlevel = 999;
    lawlevel = 999;
    starport = 1;
    landingfee = 0;
    active = 0;
    width = height = 0;
    bitmap = 0;
    dockingMessage = kDefaultDockingMessage;
    activityLevel = 0;
    cycle.Reset();
    // The three production shares default to 33 each until a scenario sets them.
    produce_agro = produce_indust = produce_commerce = 33;
    moduleCostMultiplier = 1.0f;
    // An atmosphere left failing by the previous level must not close a
    // planet that this level does not read again.
    atmosphere.planet = this;
    atmosphere.failing = false;
    atmosphere.cooldown = 0;
    atmosphere.failureStart = 0;
    atmosphere.failureDuration = 0;
    // The planet's shipyard is dropped here once it exists.
    dockIcon = DockIcon(this);
}

void Destination::ReadFromScenario(const ScenarioFile& file, int number) {
    // Example: number 12 reads section "planet12".
    const std::string section = "planet" + std::to_string(number);

    SetName(file.Text(section, "name", "undefined", kNameCapacity));
    x = Clamped(file.Int(section, "xpos", 0), -kPositionLimit, kPositionLimit, section, "xpos");
    y = Clamped(file.Int(section, "ypos", 0), -kPositionLimit, kPositionLimit, section, "ypos");
    // active and starport are taken as read, with no clamping.
    active = file.Int(section, "active", 0);

    bitmap = file.Int(section, "bitmap", 0);
    // An out-of-range picture is reset to 0 rather than clamped to the nearest valid index.
    if (bitmap < 0 || bitmap >= kBitmapCount) {
        LogLine(section + ": bitmap " + std::to_string(bitmap) + " out of range, using 0");
        bitmap = 0;
    }
    // The level range only has to name a text; the clamp keeps the arithmetic
    // of fines and cargo scores (law level × 60) inside int32.
    techlevel = Clamped(file.Int(section, "techlevel", 0), 0, 999, section, "techlevel");
    starport = file.Int(section, "starport", 0);
    // A planet of class 1 gets its shipyard here once shipyards exist.

    const Settings& settings = Registry::Get<Settings>();
    // Both rates start at the settings' averages, and each queue is filled with that average cut
    // to a whole number, so the first averages equal it.
    passengerGoingRate = settings.AveragePassengerPrice;
    cargoGoingRate = settings.AverageCargoPrice;
    passengerQueue.Fill(static_cast<int32_t>(passengerGoingRate));
    cargoQueue.Fill(static_cast<int32_t>(cargoGoingRate));

    lawlevel = Clamped(file.Int(section, "lawlevel", 0), 0, 999, section, "lawlevel");
    landingfee = Clamped(file.Int(section, "landingfee", 0), 0, 100000, section, "landingfee");
    produce_indust = Clamped(file.Int(section, "produce_indust", 0), 0, 100, section, "produce_indust");
    produce_commerce = Clamped(file.Int(section, "produce_commerce", 0), 0, 100, section, "produce_commerce");
    produce_agro = Clamped(file.Int(section, "produce_agro", 0), 0, 100, section, "produce_agro");

    // A missing multiplier would make every module here free (and scrapping
    // them unlimited money), so it counts as 1.0, as does a negative one.
    moduleCostMultiplier = file.Real(section, "ModuleCostMultiplier", 1.0f);
    // NaN fails the ">= 0" test, so it also falls back to 1.0 here.
    if (!(moduleCostMultiplier >= 0.0f) || !std::isfinite(moduleCostMultiplier)) {
        LogLine(section + ": ModuleCostMultiplier out of range, using 1.0");
        moduleCostMultiplier = 1.0f;
    }
    // Prices are whole numbers: a huge factor would overflow them.
    moduleCostMultiplier = static_cast<float>(DataBounds::Real(file.Path(), section, "ModuleCostMultiplier",
                                                               moduleCostMultiplier, DataBounds::kCostMultiplierLo,
                                                               DataBounds::kCostMultiplierHi));

    // Notes are replaced even when absent, so a planet read again does not keep the old text.
    notes = file.Text(section, "notes", "", kNotesCapacity);

    cycle.Generate();
    // The cycle is generated after every other field is read, and the activity level starts at its
    // current value.
    activityLevel = cycle.Current();

    // Both sides come from the picture, so every planet is square.
    width = height = SizeForBitmap(bitmap);

    // Integrity defaults to 5 and is clamped to 0..10, while the type is passed on unchecked.
    const int integrity = Clamped(file.Int(section, "atmosphere_integrity", 5), 0, 10, section,
                                  "atmosphere_integrity");
    const int type = file.Int(section, "atmosphere_type", 0);
    atmosphere.Create(static_cast<float>(integrity), type, this);
}

int Destination::QueueLength() const { return GoingRateQueue::UsableLength(Registry::Get<Game>().goingRateQueueLength); }

void Destination::AddPassengerFare(int32_t fare) {
    // Each new fare is pushed with the current usable queue length, then the rates are recomputed.
    passengerQueue.Push(fare, QueueLength());
    RecomputeGoingRates();
}

void Destination::AddCargoRate(int32_t rate) {
    cargoQueue.Push(rate, QueueLength());
    LogLine("Add new cargo fare called with a fare of " + std::to_string(rate));
    RecomputeGoingRates();
}

void Destination::RecomputeGoingRates() {
    const int q = QueueLength();
    // Both rates are recomputed after either push, so a new passenger fare also refreshes the
    // cargo rate.
    passengerGoingRate = passengerQueue.Average(q);
    cargoGoingRate = cargoQueue.Average(q);
    // Odd rates are reported but stay in force.
    GASSERT(passengerGoingRate > 25.0 && passengerGoingRate < 500.0);
    GASSERT(cargoGoingRate > 25.0 && cargoGoingRate < 500.0);
}

// The planet has no hourly work of its own; only the atmosphere steps.
void Destination::HourlyUpdate() { atmosphere.HourlyStep(); }

void Destination::DailyUpdate() {
    // The activity level changes only on days when the cycle reports a step.
    if (cycle.DailyStep()) activityLevel = cycle.Current();
}

bool Destination::HasForHire(int job) const {
    const int minimum = Registry::Get<Game>().minimumSkill[static_cast<size_t>(job)];
    // A hire needs a crew member with no employer whose skill for the job reaches the game's
    // minimum for that job; null entries are skipped.
    for (const Person* p : crew)
        if (p && !p->employer && p->skills[static_cast<size_t>(job)].value >= minimum) return true;
    return false;
}

bool Destination::HasPilotForHire() const { return HasForHire(PILOT); }
bool Destination::HasEngineerForHire() const { return HasForHire(ENGINEER); }

void Destination::Save(BinaryWriter& out) const {
    // The map-object record comes first, then the rate, the activity and a zero reserved word, in
    // the order Load reads them back.
    GameObject::Save(out);
    out.F64(passengerGoingRate);
    out.I32(activityLevel);
    out.I32(0);
}

bool Destination::Load(BinaryReader& in) {
    // The planet's own fields are checked before the map-object record is
    // applied, so a damaged record changes nothing.
    BinaryReader probe = in;
    Destination scratch;
    scratch.probing = true;
    // All checking reads go through probe and scratch, so this object changes only after every
    // check below passes.
    if (!scratch.GameObject::Load(probe)) return false;
    const double rate = probe.F64();
    const int32_t activity = probe.I32();
    probe.I32();  // reserved
    // The reserved word is read but not checked; the activity must lie in 0..399 and the rate must
    // be finite.
    if (!probe.Ok() || !std::isfinite(rate) || activity < 0 || activity > 399) return false;
    // Positions are held to the same limit used when reading a scenario.
    if (!std::isfinite(scratch.x) || !std::isfinite(scratch.y) || std::fabs(scratch.x) > kPositionLimit ||
        std::fabs(scratch.y) > kPositionLimit)
        return false;
    // The record is then read for real from in, and the three planet values are read again only to
    // move past them, while the checked copies are the ones kept.
    if (!GameObject::Load(in)) return false;
    in.F64();
    in.I32();
    in.I32();
    passengerGoingRate = rate;
    activityLevel = activity;
    return true;
}

bool Destination::WantsLabel(const ShipView& view, bool labelsOn) const {
    // Without selection or labels, a label shows only when the mouse lies within half the width of
    // the centre; a planet 80 wide shows it within 40.
    if (selected || labelsOn) return true;
    const double dx = view.mouseX - (x - view.originX), dy = view.mouseY - (y - view.originY);
    return std::sqrt(dx * dx + dy * dy) < width * 0.5;
}

void Destination::LabelPosition(float textWidth, const ShipView& view, float& textX, float& textY) const {
    const float sx = static_cast<float>(x - view.originX), sy = static_cast<float>(y - view.originY);
    // The label goes right of a planet on the left half and left of one on the right half; with
    // screenWidth 800, sx 100 and width 80, textX is 160.
    textX = sx < view.screenWidth * 0.5f ? sx + 0.75f * width : sx - (0.75f * width + textWidth);
    // A planet in the upper half has its label below it, at 0.75 of its height; otherwise the
    // label sits a quarter height above the centre.
    textY = sy < view.screenHeight * 0.5f ? sy + 0.75f * height : sy - 0.25f * height;
}

void Destination::Draw(const ShipView& view) {
    D3DEngine* renderer = Registry::Find<D3DEngine>();
    // Without a renderer or device nothing is drawn and screenRect keeps its last value.
    if (!renderer || !renderer->HasDevice()) return;
    const float sx = static_cast<float>(x - view.originX), sy = static_cast<float>(y - view.originY);
    renderer->SetTexture("planets");
    sprite.axisAligned = true;
    sprite.width = static_cast<float>(width);
    sprite.height = static_cast<float>(height);
    sprite.SetFrame(16, bitmap);
    sprite.SetPosition(sx, sy);
    sprite.Draw();
    // The screen rectangle is recorded on every draw, centred on the planet.
    screenRect = {static_cast<int32_t>(sx - width * 0.5f), static_cast<int32_t>(sy - height * 0.5f),
                  static_cast<int32_t>(sx + width * 0.5f), static_cast<int32_t>(sy + height * 0.5f)};

    // The glow is drawn after the planet so it lies over it.
    if (atmosphere.IsFailing()) atmosphere.Draw(sx, sy, static_cast<float>(width));

    TextEngine* text = Registry::Find<TextEngine>();
    if (text && text->Initialised() && WantsLabel(view, Registry::Get<Settings>().GetFlag(Settings::kLabels))) {
        float tx = 0, ty = 0;
        LabelPosition(static_cast<float>(text->TextWidth(name)), view, tx, ty);
        text->AddQueueString(name, tx, ty, kLabelColour);
    }
    // The landing fee shows only while a course is being selected.
    if (view.courseSelection) DrawLandingFee(view);
    // Still to come with its subsystem: the waiting passengers' base fare
    // under passenger debugging.
    if (selected) DrawSelectionMarker(view.originX, view.originY);
}

void Destination::DrawLandingFee(const ShipView& view) {
    TextEngine* text = Registry::Find<TextEngine>();
    if (!text || !text->Initialised()) return;
    const GCourseSetter* setter = Registry::Find<GCourseSetter>();
    ShipManager& ships = Registry::Get<ShipManager>();
    // Nothing is drawn unless the course setter names a valid ship.
    if (!setter || setter->shipIndex < 0 || setter->shipIndex >= ships.Count()) return;
    const Ship* ship = ships.GetShip(setter->shipIndex);
    if (!ship) return;
    const Game& game = Registry::Get<Game>();
    // The fee scales with the ship's total weight, e.g. a fee of 50 and a weight of 120 give 6000.
    const double fee = static_cast<double>(landingfee) * ship->totalWeight;
    const std::string line =
        Registry::Get<StringDatabase>().GetString("messages", 37) + " " + FormatThousands(fee) + " CR";
    float tx = 0, ty = 0;
    // The fee line sits 12 below the label's position, or 12 below the planet's centre when no
    // label shows.
    if (WantsLabel(view, Registry::Get<Settings>().GetFlag(Settings::kLabels))) {
        LabelPosition(static_cast<float>(text->TextWidth(name)), view, tx, ty);
    } else {
        tx = static_cast<float>(x - view.originX);
        ty = static_cast<float>(y - view.originY);
    }
    // The colour shows whether company 0's cash covers the fee.
    const bool affordable = game.companies[0].cash >= fee;
    text->AddQueueString(line, tx, ty + 12.0f, affordable ? kLabelColour : 0xC0C00C0Cu);
}

bool Destination::OnClick(const ShipView& view) {
    // The dock icon takes the click first, even during the tutorial.
    if (dockIcon.OnLeftClick(view)) return true;
    // LATER(tutorial): planets are clickable only from the step that allows it.
    if (Registry::Get<Game>().tutorialRunning) return false;
    const double dx = view.mouseX - (x - view.originX), dy = view.mouseY - (y - view.originY);
    // Clicks use a box test with strict bounds, unlike the round hover test in WantsLabel.
    if (std::fabs(dx) >= width * 0.5 || std::fabs(dy) >= height * 0.5) return false;
    // Selecting the planet and queuing the window request both use the planet's id.
    Registry::Get<Destinations>().SelectDestination(id);
    ScreenRequest open;
    open.kind = ScreenRequest::kOpenPlanetWindow;
    open.planet = id;
    Registry::Get<ScreenQueue>().Request(open);
    return true;
}
