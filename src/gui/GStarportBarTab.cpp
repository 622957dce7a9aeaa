/*
 * Lists the current planet's bar crew with wages or droid status and five skill values, and draws
 * a panel for the selected person with a portrait, attribute strips in a fixed order and their
 * pay. Rows are read from the planet's crew list by index; the selection is held as the person's
 * id in the manager's selection. The panel's drawing is timed between profiler Begin and End.
 */
#include "gui/GStarportBarTab.h"

#include <string>

#include "engine/FormatThousands.h"
#include "engine/Profiler.h"
#include "gui/CAttributestrip.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/TradingDraw.h"
#include "people/Person.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/StringDatabase.h"
#include "world/Destination.h"

namespace {
// The panel's strips, top to bottom.
constexpr int kStripOrder[CAttributestrip::kCount] = {
    CAttributestrip::kMorale, CAttributestrip::kCargohand, CAttributestrip::kEngineer,
    CAttributestrip::kNavigator, CAttributestrip::kPilot, CAttributestrip::kSteward};
// Skill columns are 32 pixels apart, under the header's "P N C S E" letters at x + 320.
constexpr float kSkillColumns[5] = {320, 352, 384, 416, 448};

// Null for no planet or an index outside the crew list.
const Person* At(const GUIManager& view, int index) {
    const Destination* p = view.CurrentPlanet();
    if (!p || index < 0 || index >= static_cast<int>(p->crew.size())) return nullptr;
    return p->crew[static_cast<size_t>(index)];
}
}  // namespace

GStarportBarTab::GStarportBarTab(GWindow& owner, GUIManager& manager) : GTradeListTab(owner, manager, 1, kVisibleRows) {}

int GStarportBarTab::Entries() const {
    const Destination* p = view.CurrentPlanet();
    return p ? static_cast<int>(p->crew.size()) : 0;
}

// Finds the selected id's row by a linear scan, or -1 when that person is not in the bar.
int GStarportBarTab::SelectedIndex() const {
    const Destination* p = view.CurrentPlanet();
    if (!p) return -1;
    for (size_t i = 0; i < p->crew.size(); ++i)
        if (p->crew[i]->id == view.selection.barPerson) return static_cast<int>(i);
    return -1;
}

void GStarportBarTab::DrawHeader(float x, float y) {
    trading_draw::Text("NAME                  WAGES", x + 15, y, trading_draw::kWhite);
    trading_draw::Text("P   N   C   S   E", x + 320, y, trading_draw::kWhite);
}

void GStarportBarTab::DrawRow(int index, float x, float y) {
    const Person* person = At(view, index);
    if (!person) return;
    const Game& game = Registry::Get<Game>();
    // People employed by the first company in the game's list are drawn in yellow.
    const bool ours = person->employer == &game.companies[0];
    trading_draw::Text(person->name, x + 10, y, ours ? trading_draw::kYellow : trading_draw::kText);
    if (person->isDroid) {
        // A droid whose price exceeds the first company's cash is labelled in the too-dear colour.
        const bool dear = person->price > game.companies[0].cash;
        trading_draw::Text("DROID", x + 200, y, dear ? kTooDear : trading_draw::kText);
    } else {
        trading_draw::Text(std::to_string(person->wagePaid), x + 210, y);
    }
    // Skills 0..4 go into the five fixed columns.
    for (int j = 0; j < 5; ++j) trading_draw::Text(std::to_string(person->SkillValue(j)), x + kSkillColumns[j], y);
}

void GStarportBarTab::DrawPanel(float x, float y) {
    const Person* person = view.BarPerson();
    if (!person) return;
    Profiler& profiler = Registry::Get<Profiler>();
    // Every return after Begin passes End, so the profiler's span stays paired.
    profiler.Begin(kProfileName);
    StringDatabase& strings = Registry::Get<StringDatabase>();
    trading_draw::TitleBox(strings.GetString("messages", 53) + " " + person->name, x, y, kPanelWidth - 10);
    constexpr float kPortrait = 56.0f;
    // The 56-pixel portrait is centred in the 205-pixel panel: x + 74.5, and y + 31 from the top.
    trading_draw::Portrait(*person, x + (kPanelWidth - 10 - kPortrait) / 2, y + 49 - kPortrait / 2 + 10, kPortrait);
    for (int k = 0; k < CAttributestrip::kCount; ++k)
        CAttributestrip::Draw(*person, kStripOrder[k], x, y + 100 + 12.0f * static_cast<float>(k), kPanelWidth - 10);
    // Droids show a one-off cost, everyone else a daily wage.
    const std::string pay = person->isDroid ? "COST: " + FormatThousands(person->price) + " CR"
                                            : "WAGES: " + FormatThousands(person->wagePaid) + " CR / DAY";
    // The pay line sits 8 pixels below the last strip.
    trading_draw::Text(pay, x, y + 100 + 12.0f * CAttributestrip::kCount + 8);
    profiler.End(kProfileName);
}

void GStarportBarTab::Select(int index, bool /*doubleClick*/) {
    if (const Person* person = At(view, index)) view.selection.barPerson = person->id;
}
