/*
 * Lists the passengers aboard the current ship with their destinations, as a list page whose panel
 * shows the selected passenger's thought about the ship, fare, overall satisfaction and five score
 * rows with marks. Rows and selection go through the ship's passenger list by index, while the
 * selection itself is kept as the passenger's id in the manager's selection. Drawing the panel
 * also advances the passenger's personality, so the thought shown can change from frame to frame.
 */
#include "gui/GShipPassengerTab.h"

#include <cmath>
#include <string>

#include "engine/FormatThousands.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/TradingDraw.h"
#include "people/Person.h"
#include "people/Personality.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"
#include "world/Destination.h"
#include "world/Destinations.h"

namespace {
// Row labels for the personality's scores, in the order of its scores array.
constexpr const char* kScoreLabels[Personality::kScoreCount] = {"Value", "Facilities", "Reliability", "Speed",
                                                                "Reputation"};

// Null for a missing ship or an index outside the passenger list.
Person* At(const GUIManager& view, int index) {
    const Ship* s = view.CurrentShip();
    if (!s || index < 0 || index >= static_cast<int>(s->passengers.size())) return nullptr;
    return s->passengers[static_cast<size_t>(index)];
}

// Unknown destinations show as "?".
std::string PlanetName(int index) {
    const Destination* d = Registry::Get<Destinations>().Find(index);
    return d ? d->name : std::string("?");
}
}  // namespace

GShipPassengerTab::GShipPassengerTab(GWindow& owner, GUIManager& manager)
    : GTradeListTab(owner, manager, 1, kVisibleRows) {}

// Thresholds are strict: 72 gives 3 good marks, 68 gives 2, 60 gives 1; 50, and also exactly 45,
// 55 or 70, gives none; 40 gives 1 bad mark, 33 gives 2, 20 gives 3.
int GShipPassengerTab::Marks(float score) {
    if (score > 70) return 3;
    if (score > 65) return 2;
    if (score > 55) return 1;
    if (score < 30) return -3;
    if (score < 35) return -2;
    if (score < 45) return -1;
    return 0;
}

int GShipPassengerTab::Entries() const {
    const Ship* s = view.CurrentShip();
    return s ? static_cast<int>(s->passengers.size()) : 0;
}

// The selection is an id; this finds its row by a linear scan, or -1 when that passenger is no
// longer aboard.
int GShipPassengerTab::SelectedIndex() const {
    const Ship* s = view.CurrentShip();
    if (!s) return -1;
    for (size_t i = 0; i < s->passengers.size(); ++i)
        if (s->passengers[i]->id == view.selection.shipPassenger) return static_cast<int>(i);
    return -1;
}

void GShipPassengerTab::DrawHeader(float x, float y) {
    trading_draw::Text("NAME                  DESTINATION", x + 10, y, trading_draw::kWhite);
}

void GShipPassengerTab::DrawRow(int index, float x, float y) {
    const Person* person = At(view, index);
    if (!person) return;
    trading_draw::Text(person->name, x + 10, y);
    trading_draw::Text(PlanetName(person->destination), x + 200, y);
}

void GShipPassengerTab::DrawPanel(float x, float y) {
    Person* person = view.ShipPassenger();
    const Ship* ship = view.CurrentShip();
    // A passenger without a personality gets no panel at all.
    if (!person || !ship || !person->personality) return;
    StringDatabase& strings = Registry::Get<StringDatabase>();
    const float w = kPanelWidth - 10;
    trading_draw::TitleBox(strings.GetString("messages", 53) + " " + person->name, x, y, w);
    trading_draw::Portrait(*person, x, y + 18, kPortrait);
    // What the passenger thinks of the ship just now.
    Personality& mind = *person->personality;
    std::string thought;
    // Tick advances the passenger's opinion of this ship and may hand back a new thought.
    mind.Tick(*ship, thought);
    // Someone just shown has an opinion at once rather than after the first pause.
    if (thought.empty()) {
        mind.Evaluate(*ship);
        mind.PickThought();
        thought = mind.thought;
    }
    // The thought box sits right of the portrait and is the portrait's height.
    const float boxLeft = x + kPortrait + 4, boxWidth = w - kPortrait - 4;
    trading_draw::Fill(boxLeft, y + 18, boxWidth, kPortrait, 0x20FFFFFFu);
    trading_draw::Outline(boxLeft, y + 18, boxWidth, kPortrait, 0xFF101010u);
    // The thought is shown in quotes, wrapped to the box width less 3 pixels each side.
    if (!thought.empty()) trading_draw::Wrapped("\"" + thought + "\"", boxLeft + 3, y + 21, boxWidth - 6, 0x80FFFFFFu);
    trading_draw::Text(strings.GetString("messages", 108) + ": " + FormatThousands(person->fare) + " CR", x + 10,
                       y + 96);
    trading_draw::Text(strings.GetString("messages", 107) + ": " +
                           std::to_string(static_cast<int>(std::trunc(mind.overall))) + "%",
                       x + 10, y + 110);
    for (int s = 0; s < Personality::kScoreCount; ++s) {
        // Score rows are 12 pixels tall and 14 apart, starting 126 pixels down.
        const float top = y + 126 + 14.0f * static_cast<float>(s);
        trading_draw::Fill(x, top, w, 12, 0x20FFFFFFu);
        trading_draw::Outline(x, top, w, 12, 0xFF101010u);
        trading_draw::Text(kScoreLabels[s], x + 10, top);
        const int marks = Marks(mind.scores[static_cast<size_t>(s)]);
        // The sign of the marks picks one of two icons from the "gui" picture page; the count
        // picks how many, 16 pixels apart from x + 120.
        const float u0 = marks > 0 ? 0.77f : 0.853f, u1 = marks > 0 ? 0.84375f : 0.9296875f;
        for (int m = 0; m < (marks < 0 ? -marks : marks); ++m)
            trading_draw::Picture("gui", u0, 0.3775f, u1, 0.453125f, x + 120 + 16.0f * static_cast<float>(m), top,
                                  12, 12, 0xC0FFFFFFu);
    }
}

// Double clicks are treated as single ones here.
void GShipPassengerTab::Select(int index, bool /*doubleClick*/) {
    if (const Person* person = At(view, index)) view.selection.shipPassenger = person->id;
}
