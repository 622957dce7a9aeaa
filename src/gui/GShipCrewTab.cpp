/*
 * Lists the current ship's crew with job, five skills and wages, and shows the selected member's
 * portrait, attribute strips and pay. Rows are looked up by index through At; the selection is the
 * member's id in the manager's shared selection, found back by searching. With no ship, the list
 * is empty and no row is selected.
 */
#include "gui/GShipCrewTab.h"

#include <string>

#include "engine/FormatThousands.h"
#include "gui/CAttributestrip.h"
#include "gui/GUIManager.h"
#include "gui/GWindow.h"
#include "gui/TradingDraw.h"
#include "people/Person.h"
#include "platform/Registry.h"
#include "shell/StringDatabase.h"
#include "ships/Ship.h"

namespace {
// Null with no current ship or an index outside the crew list.
const Person* At(const GUIManager& view, int index) {
    const Ship* s = view.CurrentShip();
    if (!s || index < 0 || index >= static_cast<int>(s->crew.size())) return nullptr;
    return s->crew[static_cast<size_t>(index)];
}
}  // namespace

GShipCrewTab::GShipCrewTab(GWindow& owner, GUIManager& manager) : GTradeListTab(owner, manager, 1, kVisibleRows) {}

int GShipCrewTab::Entries() const {
    const Ship* s = view.CurrentShip();
    return s ? static_cast<int>(s->crew.size()) : 0;
}

// -1 once the selected member has left the crew or no ship is current.
int GShipCrewTab::SelectedIndex() const {
    const Ship* s = view.CurrentShip();
    if (!s) return -1;
    for (size_t i = 0; i < s->crew.size(); ++i)
        if (s->crew[i]->id == view.selection.crewMember) return static_cast<int>(i);
    return -1;
}

void GShipCrewTab::DrawHeader(float x, float y) {
    trading_draw::Text("NAME                  JOB       P  N  C  S  E     WAGES", x + 10, y, trading_draw::kWhite);
}

void GShipCrewTab::DrawRow(int index, float x, float y) {
    const Person* person = At(view, index);
    if (!person) return;
    trading_draw::Text(person->name, x + 10, y);
    // Working members show their job title from the string table; others show "ILL" in blue, set a
    // little further right.
    if (person->IsWorking())
        trading_draw::Text(Registry::Get<StringDatabase>().GetString("jobtitles", person->job), x + 190, y);
    else
        trading_draw::Text("ILL", x + 205, y, trading_draw::kBlue);
    // Five skill columns, 24 pixels apart from 269, under the P N C S E headings.
    for (int j = 0; j < 5; ++j)
        trading_draw::Text(std::to_string(person->SkillValue(j)), x + 269 + 24.0f * static_cast<float>(j), y);
    trading_draw::Text(person->isDroid ? std::string("DROID") : std::to_string(person->wagePaid), x + 425, y);
}

void GShipCrewTab::DrawPanel(float x, float y) {
    const Person* person = view.CrewMember();
    if (!person) return;
    const float w = kPanelWidth - 10;
    trading_draw::TitleBox(Registry::Get<StringDatabase>().GetString("messages", 53) + " " + person->name, x, y, w);
    trading_draw::Portrait(*person, x, y + 18, kPortrait);
    const float stripsTop = y + 18 + kPortrait + 4;
    for (int a = 0; a < CAttributestrip::kCount; ++a)
        CAttributestrip::Draw(*person, a, x, stripsTop + 12.0f * static_cast<float>(a), w);
    // Droids show their price as a cost; everyone else shows wages per day.
    const std::string pay = person->isDroid ? "COST: " + std::to_string(person->price) + " CR"
                                            : "WAGES: " + std::to_string(person->wagePaid) + " CR / DAY";
    trading_draw::Text(pay, x, stripsTop + 12.0f * CAttributestrip::kCount + 4);
}

// An out-of-range index leaves the selection unchanged; double clicks do nothing extra.
void GShipCrewTab::Select(int index, bool /*doubleClick*/) {
    if (const Person* person = At(view, index)) view.selection.crewMember = person->id;
}
