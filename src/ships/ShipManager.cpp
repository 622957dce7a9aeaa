/*
 * Owns every ship of the level in a table whose index is also each ship's id, and runs the
 * fleet-wide passes: building from a scenario, per-frame moves of the player's ships, drawing,
 * hourly updates, selection and saving. Saved games carry no ship count, so LoadAll reads exactly
 * as many records as the table already holds, and the fleet must be built from the scenario before
 * a save is loaded. Selection is stored on each ship and set through Select, which leaves only the
 * chosen ship selected.
 */
#include "ships/ShipManager.h"

#include <algorithm>

#include "business/ScreenQueue.h"
#include "platform/BinaryIO.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/Game.h"
#include "ships/Ship.h"
#include "world/Destinations.h"
#include "world/ScenarioFile.h"

ShipManager::ShipManager() = default;
ShipManager::~ShipManager() = default;

Ship* ShipManager::GetShip(int index) const {
    if (!GASSERT(index >= 0 && index < Count())) return nullptr;
    return ships_[static_cast<size_t>(index)].get();
}

void ShipManager::Clear() { ships_.clear(); }

int ShipManager::ScenarioShipCount(const ScenarioFile& file, int planetCount) {
    if (!file.CanOpen()) return 0;
    // Ships are placed at planets: a level without any has none.
    if (planetCount <= 0) {
        LogLine("LoadShips: the level has no planets, so no ships");
        return 0;
    }
    int n = file.Int("shiptotal", "numships", kDefaultShips);
    // Out-of-range counts are clamped and logged rather than rejected: -3 becomes 0 and 5000
    // becomes 1000.
    if (n < 0 || n > kMaxShips) {
        const int clamped = std::clamp(n, 0, kMaxShips);
        LogLine("LoadShips: numships " + std::to_string(n) + " out of range, using " + std::to_string(clamped));
        n = clamped;
    }
    return n;
}

void ShipManager::LoadFromScenario(const ScenarioFile& file) {
    Clear();
    const int n = ScenarioShipCount(file, Registry::Get<Destinations>().Count());
    ships_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto ship = std::make_unique<Ship>();
        // Each ship is reset and given its table index as its id, and is read from its scenario
        // section only after it has been stored in the table.
        ship->Reset();
        ship->id = i;
        ships_.push_back(std::move(ship));
        ships_.back()->LoadFromScenario(file, i);
    }
}

void ShipManager::MoveAll() {
    // Company 0 is taken as the player; a ship not flown by an agent but owned by anyone else
    // trips the assertion and is not moved.
    const Company* player = &Registry::Get<Game>().companies[0];
    for (auto& ship : ships_) {
        if (ship->aiControlled != 0) continue;
        if (!GASSERT(ship->owner == player)) continue;
        ship->Move();
    }
}

void ShipManager::DrawAll(const ShipView& view) {
    for (auto& ship : ships_)
        if (ship->state != Ship::kInShipyard) ship->Draw(view);
}

void ShipManager::HourlyUpdateAll() {
    // Inactive ships skip the hourly update.
    for (auto& ship : ships_)
        if (ship->active) ship->HourlyUpdate();
}

void ShipManager::Select(int index) {
    if (!GASSERT(index >= 0 && index < Count())) return;
    for (int i = 0; i < Count(); ++i) ships_[static_cast<size_t>(i)]->SetSelected(i == index);
}

Ship* ShipManager::SelectNextShip() {
    const int n = Count();
    if (n == 0) return nullptr;
    int start = 0;
    // The search starts after the last selected ship the player owns, or at index 0 when none is
    // selected.
    for (int i = n - 1; i >= 0; --i) {
        const Ship& s = *ships_[static_cast<size_t>(i)];
        if (s.selected && s.IsPlayers()) {
            start = i + 1;
            break;
        }
    }
    // One full round at most: the player may own no ship at all.
    for (int k = 0; k < n; ++k) {
        // Wraps around: with 5 ships and the player's selected ship at index 3, indices 4, 0, 1, 2
        // and 3 are tried, so the same ship is chosen again when it is the player's only one.
        const int i = (start + k) % n;
        Ship* s = ships_[static_cast<size_t>(i)].get();
        if (!s->IsPlayers()) continue;
        Select(i);
        // A docked ship shows its trading view; any other is found on the map.
        ScreenRequest show;
        show.kind = s->state == Ship::kDocked && s->dockedAt ? ScreenRequest::kOpenTradingView
                                                              : ScreenRequest::kCentreMapOnShip;
        show.ship = s->id;
        // Only the trading view needs a planet; the map request gets -1.
        show.planet = show.kind == ScreenRequest::kOpenTradingView ? s->dockedAt->id : -1;
        Registry::Get<ScreenQueue>().Request(show);
        return s;
    }
    return nullptr;
}

void ShipManager::DockSelectedShip() {
    for (auto& ship : ships_) {
        if (ship->active && ship->selected && ship->IsPlayers() && ship->state == Ship::kInOrbit) {
            ship->RequestDocking();
            return;
        }
    }
}

void ShipManager::SaveAll(BinaryWriter& out) const {
    for (const auto& ship : ships_) ship->Save(out);
}

bool ShipManager::LoadAll(BinaryReader& in) {
    // The check reads from a copy of the reader into throwaway ships, so neither the real reader
    // nor any ship changes until every record has been read once.
    BinaryReader probe = in;
    for (int i = 0; i < Count(); ++i) {
        Ship scratch;
        scratch.probing = true;
        if (!scratch.Load(probe)) {
            LogLine("LoadShips: the record of ship " + std::to_string(i) + " is damaged");
            return false;
        }
    }
    for (int i = 0; i < Count(); ++i) {
        // Cannot fail after the check above; a failure is still reported, not hidden.
        if (!ships_[static_cast<size_t>(i)]->Load(in)) {
            LogLine("LoadShips: the record of ship " + std::to_string(i) + " is damaged");
            return false;
        }
    }
    return true;
}
