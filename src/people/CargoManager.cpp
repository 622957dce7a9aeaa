/*
 * Runs the fixed pool of cargo slots. It fills slots with generated or scenario consignments at
 * planets, reprices and reroutes the items that wait there, and moves items between planets and
 * ships while booking their tons in each ship's cargo bay. It also pays out deliveries and writes
 * and reads each slot's save record. Only the first activeCount_ slots are used, and the last
 * kReservedSlots of those are kept for mission cargo. Holder lists change either through
 * MessageSystem posts that take effect on Flush or through direct AddCargo/RemoveCargo calls.
 */
#include "people/CargoManager.h"

#include <utility>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "business/Company.h"
#include "business/DialogRequest.h"
#include "business/GGameplayManager.h"
#include "business/MessageLine.h"
#include "business/MessageSystem.h"
#include "business/ScreenQueue.h"
#include "engine/FormatThousands.h"
#include "people/EmotionEngine.h"
#include "people/MarketBalance.h"
#include "platform/BinaryIO.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Diagnostics.h"
#include "shell/GDate.h"
#include "shell/Game.h"
#include "shell/IniKeys.h"
#include "shell/Settings.h"
#include "shell/StringDatabase.h"
#include "ships/Module.h"
#include "ships/ModuleType.h"
#include "ships/Ship.h"
#include "ships/ShipManager.h"
#include "world/Destination.h"
#include "world/Destinations.h"
#include "world/ScenarioFile.h"

namespace {
// Shorthands for the shared services this file reaches through the registry.
Destinations& Planets() { return Registry::Get<Destinations>(); }
Game& TheGame() { return Registry::Get<Game>(); }
ScreenQueue& Screen() { return Registry::Get<ScreenQueue>(); }
MessageSystem& Messages() { return Registry::Get<MessageSystem>(); }
Settings& TheSettings() { return Registry::Get<Settings>(); }
std::string MessageText(int k) { return Registry::Get<StringDatabase>().GetString("messages", k); }

// Callers pass a positive n; the result is the generator's next value modulo n.
int Rand(int n) { return crand::Next() % n; }

// Whole map units between two planets of the level.
int TruncDistance(int from, int to) {
    Destinations& planets = Planets();
    // Only the origin is range-checked here; a bad origin gives a distance of 0. Fractions are
    // dropped, so 47.9 units gives 47.
    if (from < 0 || from >= planets.Count()) return 0;
    return static_cast<int>(std::trunc(planets.Get(from).DistanceTo(to)));
}

int32_t ToInt(double v) {
    // NaN fails v == v and maps to 0. Other values are truncated toward zero and held to the int32
    // range, so 3e10 gives 2147483647 and -2.7 gives -2.
    if (!(v == v)) return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(v), static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

// Tons the ship can still take of a kind, from its modules and what is aboard.
GCargoBay FreshBay(const Ship& ship) {
    // Works on a copy, so the free tonnages can be read without changing the ship's own bay.
    GCargoBay bay = ship.cargoBay;
    bay.Recalculate(ship.config);
    return bay;
}

// Brings the ship's own bay figures up to date after a Book or Unbook.
void Rebook(Ship& ship) { ship.cargoBay.Recalculate(ship.config); }
}  // namespace

CargoManager::CargoManager() : categories_(CargoCategory::kCount), items_(kPoolSize) {
    // Every slot gets its index as id up front, and every category entry exists, even before
    // LoadCategories reads the file.
    for (int i = 0; i < kPoolSize; ++i) items_[static_cast<size_t>(i)].id = i;
}

CargoItem* CargoManager::Find(int slot) {
    // Only active slots are found; a slot at or beyond activeCount_ gives null, even though the
    // pool holds it.
    return slot >= 0 && slot < activeCount_ ? &items_[static_cast<size_t>(slot)] : nullptr;
}

const CargoCategory& CargoManager::CategoryOf(const CargoItem& item) const {
    // An out-of-range category falls back to entry 0 instead of reading outside the table.
    const int c = item.category >= 0 && item.category < CargoCategory::kCount ? item.category : 0;
    return categories_[static_cast<size_t>(c)];
}

std::string CargoManager::Description(const CargoItem& item) const { return CategoryOf(item).description; }

int CargoManager::ActiveCountSetting() {
    const int count = ReadIntKey("config", "ACTIVE_CARGO_ITEMS", kConfigFile);
    // A value above kPoolSize is held to the pool size; a negative value becomes 0 and is logged.
    if (count > kPoolSize) return kPoolSize;
    if (count < 0) {
        LogLine("ACTIVE_CARGO_ITEMS of " + std::to_string(count) + " read as 0");
        return 0;
    }
    return count;
}

void CargoManager::LoadCategories() {
    categories_ = CargoCategory::ReadAll(CargoCategory::kFile);
    stolenPropensity_ = ReadIntKey("config", "STOLEN_GOODS_PROPENSITY", kConfigFile);
    // The assertion flags an oversized setting, which ActiveCountSetting then holds to kPoolSize
    // anyway.
    GASSERT(ReadIntKey("config", "ACTIVE_CARGO_ITEMS", kConfigFile) <= kPoolSize);
    const int count = ActiveCountSetting();
    // The previous level's holders are being rebuilt: their lists are not touched.
    for (CargoItem& item : items_) item.holder = nullptr;
    activeCount_ = count;
    // Each company's delivery count starts over for the new level.
    deliveries_ = {};
    const int interval = TheGame().cargoRecalcInterval;
    // Only active slots are reset; slots beyond activeCount_ keep their old fields but have no
    // holder.
    for (int i = 0; i < activeCount_; ++i) {
        CargoItem& item = items_[static_cast<size_t>(i)];
        item.id = i;
        item.ResetSlot(interval);
    }
}

void CargoManager::PlaceLevelCargo(const ScenarioFile& scenario, int gameType) {
    // Random cargo fills every active slot except the last kReservedSlots. Those wait for the
    // scenario's mission cargo, and freeform games leave them empty.
    for (int i = 0; i < activeCount_ - kReservedSlots; ++i) GenerateItem(i);
    if (gameType == Game::kFreeform) return;

    const int wanted = scenario.IntKey("loadcargo", "cargotoload");
    if (wanted > kReservedSlots) LogLine("cargotoload " + std::to_string(wanted) + ": only ten mission items fit");
    Destinations& planets = Planets();
    MessageSystem& messages = Messages();
    for (int n = 0; n < std::min(wanted, kReservedSlots); ++n) {
        // Mission item n goes n slots into the reserved block: with 60 active slots and 10
        // reserved, cargo3 lands in slot 53.
        const int slot = activeCount_ - kReservedSlots + n;
        const std::string s = "cargo" + std::to_string(n);
        // A pool smaller than the reserved block gives negative slot numbers, which are skipped.
        if (slot < 0 || slot >= activeCount_) {
            LogLine("mission cargo " + s + " skipped: the pool has no reserved slot for it");
            continue;
        }
        const int category = scenario.IntKey(s, "type");
        const int location = scenario.IntKey(s, "location");
        const int weight = scenario.IntKey(s, "weight");
        const int destination = scenario.IntKey(s, "destination");
        Destination* at = planets.Find(location);
        if (!at || !planets.Find(destination) || category < 0 || category >= CargoCategory::kCount || weight < 0) {
            LogLine("mission cargo " + s + " skipped: no such planet or category, or a negative weight");
            continue;
        }
        CargoItem& item = items_[static_cast<size_t>(slot)];
        item.category = category;
        item.weight = weight;
        item.destination = destination;
        item.origin = location;
        item.holder = at;
        // The planet's list takes the item when the queue is flushed after the loop.
        messages.Post(MessageSystem::kAddCargo, at, &item);
        const CargoCategory& c = categories_[static_cast<size_t>(category)];
        // A category that allows both kinds is made hazardous only, as in GenerateItem, so the
        // flag rules hold.
        if (c.canBeHazard) {
            item.hazardous = true;
        } else if (c.canBePerishable) {
            item.perishable = true;
            item.deadlineHours = DeadlineHours(location, destination);
        }
        item.CheckInvariants();
        // Reprice needs the holder set above and prices the item at that planet's going rate.
        Reprice(item);
    }
    messages.Flush();
}

int CargoManager::DeadlineHours(int from, int to) const {
    // Six hours, plus one per 20 map units, plus 0..7 at random: 130 units and a draw of 3 give 6
    // + 6 + 3 = 15 hours.
    const int d = TruncDistance(from, to) / 20;
    const int r = Rand(8);
    return d + r + 6;
}

int CargoManager::ChooseOrigin(bool stolen) const {
    Destinations& planets = Planets();
    int best = 0;
    long long bestScore = 0;
    // Each planet scores a random 0..999, moved by its starport grade, and for stolen goods
    // lowered by 60 per law level. The highest score wins and ties go to the earlier planet;
    // planet 0 is returned when no score is above zero.
    for (int p = 0; p < planets.Count(); ++p) {
        const Destination& d = planets.Get(p);
        long long score = Rand(1000);
        if (d.starport == 1) score += 150;
        if (d.starport == 2) score += 75;
        if (d.starport == 5) score -= 75;
        if (stolen) score -= 60LL * d.lawlevel;
        if (score > bestScore) bestScore = score, best = p;
    }
    return best;
}

int CargoManager::ChooseCategory(const Destination& origin) const {
    int best = 0;
    long long bestScore = 0;
    // Fixed categories score 0, so they never beat the starting best. The others weigh their
    // production factors against the origin's production and add five times catfreq plus a random
    // 0..149. Category 0 is returned when nothing scores above zero.
    for (int j = 0; j < CargoCategory::kCount; ++j) {
        const CargoCategory& c = categories_[static_cast<size_t>(j)];
        long long score = 0;
        if (!c.fixed) {
            score = static_cast<long long>(c.prodCommerce) * origin.produce_commerce +
                    static_cast<long long>(c.prodAgro) * origin.produce_agro +
                    static_cast<long long>(c.prodIndust) * origin.produce_indust + 5LL * c.catfreq + Rand(150);
        }
        if (score > bestScore) bestScore = score, best = j;
    }
    return best;
}

int CargoManager::ChooseDestination(int origin) const {
    Destinations& planets = Planets();
    int best = 0;
    long long bestScore = 0;
    // Nearer planets score higher: 1600 minus the distance, plus 0..1399. The origin is skipped,
    // but planet 0 is returned when no other planet scores above zero, and that may be the origin
    // itself.
    for (int k = 0; k < planets.Count(); ++k) {
        if (k == origin) continue;
        const long long score = 1600LL - TruncDistance(origin, k) + Rand(1400);
        if (score > bestScore) bestScore = score, best = k;
    }
    return best;
}

void CargoManager::GenerateItem(int slot) {
    CargoItem* found = Find(slot);
    // The assertion's result decides here: an inactive slot is left untouched.
    if (!GASSERT(found != nullptr)) return;
    CargoItem& item = *found;
    if (item.holder) {
        // A slot is only refilled once it is empty; a stray holder link goes first.
        item.holder->RemoveCargo(&item);
        item.holder = nullptr;
    }
    item.ResetSlot(TheGame().cargoRecalcInterval);
    // A propensity of 1 or less never yields stolen goods (and takes no modulo).
    item.stolen = stolenPropensity_ > 1 && Rand(stolenPropensity_) == 1;

    Destinations& planets = Planets();
    if (planets.Count() <= 0) {
        item.stolen = false;
        return;  // nowhere for cargo to appear: the slot stays empty
    }
    // Stolen goods lean away from strict planets through the law-level penalty in ChooseOrigin.
    const int origin = ChooseOrigin(item.stolen);
    Destination& at = planets.Get(origin);
    // The planet's list takes the item at the Flush at the end.
    Messages().Post(MessageSystem::kAddCargo, &at, &item);
    item.holder = &at;
    item.origin = origin;

    const int j = ChooseCategory(at);
    const CargoCategory& c = categories_[static_cast<size_t>(j)];
    // A fixed category keeps the destination left by ResetSlot, which is 0.
    if (!c.fixed) item.destination = ChooseDestination(origin);
    // Stolen items get neither the hazardous nor the perishable flag, which keeps the three kinds
    // exclusive.
    if (!item.stolen) {
        item.hazardous = c.canBeHazard;
        // A category marked both is read as hazardous: an item is never both.
        if (c.canBePerishable && !item.hazardous) {
            item.perishable = true;
            item.deadlineHours = DeadlineHours(origin, item.destination);
        }
    }
    item.category = j;
    // The span is held to at least 1 for the modulo. Weights 10..30 give 10 plus 0..19, so 30
    // itself is never drawn; a negative minimum counts as 0.
    const int span = std::max(c.maxWeight - c.minWeight, 1);
    item.weight = std::max(0, c.minWeight) + Rand(span);
    item.CheckInvariants();
    Reprice(item);
    Messages().Flush();
}

void CargoManager::Reprice(CargoItem& item) {
    if (!GASSERT(item.holder != nullptr)) return;
    // Only items waiting at a planet are priced; aboard a ship the rate LockRate fixed is what
    // pays.
    if (!item.holder->isPlanet) return;
    const Destination& planet = static_cast<const Destination&>(*item.holder);
    // The truncated going rate times the multiplier, then 1.5 for stolen, 1.5 for hazardous and
    // 1.7 for perishable goods, each step truncated, then the market factor. A going rate of 100
    // and a multiplier of 0.97 give 97; hazardous goods then give 145.
    double price = ToInt(std::trunc(planet.cargoGoingRate) * static_cast<double>(item.priceMultiplier));
    if (item.stolen) price = ToInt(price * 1.5);
    if (item.hazardous) price = ToInt(price * 1.5);
    if (item.perishable) price = ToInt(price * 1.7);
    // A negative going rate (a broken configuration) offers the goods for nothing, never at a charge.
    item.price = std::max(0, ToInt(price * static_cast<double>(Registry::Get<MarketBalance>().priceFactor)));
}

void CargoManager::Reroute(CargoItem& item) {
    const int here = item.holder ? item.holder->id : -1;
    Destinations& planets = Planets();
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < planets.Count(); ++i) {
        // The current planet scores at most -1901, so it never beats the starting 0. Every other
        // planet scores 30 plus 0..99, the highest taking the item and ties going to the earlier
        // planet.
        const int score = (i == here ? -2000 : 30) + Rand(100);
        if (score > bestScore) bestScore = score, best = i;
    }
    // With no other planet there is no candidate: the item keeps its destination.
    if (best >= 0) item.destination = best;
}

void CargoManager::HourlyUpdate() {
    const int interval = TheGame().cargoRecalcInterval;
    for (int i = 0; i < activeCount_; ++i) {
        CargoItem& item = items_[static_cast<size_t>(i)];
        // Stasis counts down one per hour, and in the hour it reaches 0 GenerateItem refills the
        // slot. An item with no stasis is left as it is.
        if (item.stasisHours > 0 && --item.stasisHours == 0) {
            GenerateItem(i);
            item.CheckInvariants();
        }
        // An empty slot, including one that GenerateItem could not place, skips the rest.
        if (!item.holder) continue;
        // Repricing and rerouting happen only at a planet. Aboard a ship the countdown keeps
        // falling below 0, so the item is repriced in its first hour back at a planet.
        if (item.recalcCountdown <= 0 && item.holder->isPlanet) {
            item.recalcCountdown = interval;
            Reprice(item);
            if (!CategoryOf(item).fixed) Reroute(item);
        } else {
            --item.recalcCountdown;
        }
        // Hazardous goods in an ordinary hold may explode, with a chance of (counter + 1) in 800
        // that grows each hour. After 79 quiet hours it is 80 in 800, one in ten.
        if (item.hazardousInHold && item.holder->isShip) {
            Ship& ship = static_cast<Ship&>(*item.holder);
            if (Rand(800) <= item.explosionCounter) Explode(ship);
            ++item.explosionCounter;
        }
    }
}

void CargoManager::LockRate(CargoItem& item, const Ship& ship, const Destination& from) {
    // Light-years are map units over 30, truncated. Special goods pay their own price per
    // light-year and others pay the ship's cargo rate: 95 units give 3, so a price of 145 locks
    // 435 per ton.
    const int ly = TruncDistance(from.id, item.destination) / 30;
    const int64_t rate = (item.stolen || item.hazardous || item.perishable) ? static_cast<int64_t>(item.price) * ly
                                                                            : static_cast<int64_t>(ship.cargoRate) * ly;
    item.agreedRate = ToInt(static_cast<double>(rate));
}

void CargoManager::LoadOntoShip(CargoItem* item, Ship* ship) {
    if (!item || !ship) return;
    // The item waits at the planet where the ship is docked, or nothing happens.
    if (!item->IsHeldByPlanet() || ship->dockedAt != item->holder) return;
    Destination& planet = static_cast<Destination&>(*item->holder);
    // When the ship cannot handle the weight, the crew says so and nothing is booked.
    if (!ship->HasHandlingCapacity(item->weight)) {
        ship->CrewSays(80);
        return;
    }
    // The free space is read once, from a fresh copy, before any booking.
    const GCargoBay bay = FreshBay(*ship);
    // Stolen goods book only the smuggling hold, since the flag rules keep them from being
    // hazardous or perishable and the last branch skips them. When it is short of room, a question
    // offers the ordinary hold instead.
    if (item->stolen) {
        if (bay.freeContraband < item->weight) {
            OfferHold(*item, *ship, false);
            return;
        }
        ship->cargoBay.Book(CargoItem::kSmugglingHold, item->weight);
    }
    if (item->hazardous) {
        if (bay.freeHazardous < item->weight) {
            OfferHold(*item, *ship, true);
            return;
        }
        ship->cargoBay.Book(CargoItem::kHazardBay, item->weight);
    } else if (item->perishable) {
        if (bay.freePerishable < item->weight) {
            ship->CrewSays(16);
            return;
        }
        ship->cargoBay.Book(CargoItem::kRefrigerated, item->weight);
        // The deadline starts at loading: the current hour of the year plus the item's allowance.
        item->deadlineHour = Registry::Get<GDate>().HourOfYear() + item->deadlineHours;
    } else if (!item->stolen) {
        if (bay.freeGeneral < item->weight) {
            ship->CrewSays(14);
            return;
        }
        ship->cargoBay.Book(CargoItem::kOrdinary, item->weight);
    }
    // The bay is refreshed after the booking, before the rate is locked and the item changes
    // holder.
    Rebook(*ship);
    LockRate(*item, *ship, planet);
    // Unlike LoadIntoHold, this moves the item between the lists directly, not through queued
    // messages.
    ship->AddCargo(item);
    planet.RemoveCargo(item);
    item->holder = ship;
    item->CheckInvariants();
}

void CargoManager::OfferHold(CargoItem& item, Ship& ship, bool hazardous) {
    DialogRequest ask;
    ask.type = hazardous ? DialogRequest::kHazardHold : DialogRequest::kSmugglingHold;
    ask.text = MessageText(hazardous ? 24 : 25);
    ask.value = ship.Spokesperson();
    ask.parameter = ship.id;
    ask.itemSlot = item.id;
    // The close button is offered with no action, so declining leaves the item at the planet.
    ask.Offer(DialogRequest::kClose, nullptr);
    const int slot = item.id;
    const int shipNumber = ship.id;
    // The ship and the item are named by number: the answer may come after either changed.
    ask.Offer(hazardous ? kHazardHoldButton : kSmugglingHoldButton, [this, slot, shipNumber, hazardous] {
        ShipManager& fleet = Registry::Get<ShipManager>();
        // A ship number that is no longer in the fleet passes null, which LoadIntoHold turns away
        // through its assertion.
        Ship* s = shipNumber >= 0 && shipNumber < fleet.Count() ? fleet.GetShip(shipNumber) : nullptr;
        if (hazardous)
            LoadHazardousIntoHold(slot, s);
        else
            LoadStolenIntoHold(slot, s);
    });
    Screen().Ask(std::move(ask));
}

void CargoManager::LoadHazardousIntoHold(int slot, Ship* ship) { LoadIntoHold(slot, ship, true); }

void CargoManager::LoadStolenIntoHold(int slot, Ship* ship) { LoadIntoHold(slot, ship, false); }

void CargoManager::LoadIntoHold(int slot, Ship* ship, bool hazardous) {
    if (!GASSERT(ship != nullptr)) return;
    CargoItem* item = Find(slot);
    if (!item) return;
    // A hazardous answer for an item that is no longer hazardous trips the assertion; a stolen
    // answer for a slot refilled with legal goods returns quietly.
    if (hazardous && !GASSERT(item->hazardous)) return;
    if (!hazardous && !item->stolen) return;
    // Time runs while the question is open: the item must still wait where the ship is docked.
    if (!item->IsHeldByPlanet() || ship->dockedAt != item->holder) return;
    Destination& planet = static_cast<Destination&>(*item->holder);
    // The ordinary hold takes both kinds, so only the general free space is checked.
    if (FreshBay(*ship).freeGeneral < item->weight) {
        ship->CrewSays(14);
        return;
    }
    // Both kinds are special goods, so LockRate pays the item's own price per light-year.
    LockRate(*item, *ship, planet);
    MessageSystem& messages = Messages();
    // The lists change at the Flush below, after the flags are set.
    messages.Post(MessageSystem::kAddCargo, ship, item);
    messages.Post(MessageSystem::kRemoveCargo, &planet, item);
    if (hazardous) {
        ship->cargoBay.Book(CargoItem::kHazardInHold, item->weight);
        item->hazardousInHold = true;
        // The explosion risk starts again at 1 in 800.
        item->explosionCounter = 0;
    } else {
        ship->cargoBay.Book(CargoItem::kStolenInHold, item->weight);
        item->stolenInHold = true;
    }
    Rebook(*ship);
    item->holder = ship;
    item->CheckInvariants();
    messages.Flush();
}

void CargoManager::Unload(Ship* ship, CargoItem* item) {
    if (!GASSERT(ship != nullptr) || !GASSERT(item != nullptr)) return;
    // Only an item aboard this ship is unloaded, and only while the ship is docked; in orbit
    // nothing happens.
    if (item->holder != ship || !ship->dockedAt) return;
    Destination& planet = *ship->dockedAt;
    Screen().PlaySound(kUnloadSound);
    item->holder = &planet;
    MessageSystem& messages = Messages();
    messages.Post(MessageSystem::kRemoveCargo, ship, item);
    messages.Post(MessageSystem::kAddCargo, &planet, item);
    messages.Flush();
    // The class is read while the in-hold flags are still set, so the tons come off the part of
    // the bay they were booked to. Clearing the flags first would unbook the wrong class.
    ship->cargoBay.Unbook(item->CargoClass(), item->weight);
    Rebook(*ship);
    item->hazardousInHold = false;
    item->stolenInHold = false;
    item->CheckInvariants();
}

void CargoManager::DeliverAtPort(Ship& ship) {
    // Deliveries happen whether the ship is docked or in orbit.
    Destination* here = ship.dockedAt ? ship.dockedAt : ship.orbiting;
    if (!here) return;
    const int hour = Registry::Get<GDate>().HourOfYear();
    MessageSystem& messages = Messages();
    int stolenTons = 0, stolenCount = 0;
    double stolenValue = 0.0;
    // A copy: the deliveries leave the list when the queue is flushed.
    const std::vector<CargoItem*> aboard = ship.cargo;
    for (CargoItem* item : aboard) {
        // Items bound elsewhere, or no longer held by this ship, are skipped.
        if (!item || item->holder != &ship || item->destination != here->id) continue;
        // Only the player's deliveries count towards a mission's cargo goal.
        if (TheGame().gameType == Game::kMission && ship.IsPlayers()) TheGame().victory.OnCargoDelivered(*item, ship);
        if (item->hazardous) {
            ship.cargoBay.Unbook(item->hazardousInHold ? CargoItem::kHazardInHold : CargoItem::kHazardBay, item->weight);
        } else if (item->stolen) {
            // Goods in an ordinary hold count three times towards detection.
            stolenCount += item->stolenInHold ? 3 : 1;
            stolenValue += static_cast<double>(item->agreedRate) * item->weight;
            stolenTons += item->weight;
            ship.cargoBay.Unbook(item->stolenInHold ? CargoItem::kStolenInHold : CargoItem::kSmugglingHold, item->weight);
        } else if (item->perishable) {
            ship.cargoBay.Unbook(CargoItem::kRefrigerated, item->weight);
            if (item->deadlineHour < hour) item->agreedRate = 0;  // late: it pays nothing
        } else {
            ship.cargoBay.Unbook(CargoItem::kOrdinary, item->weight);
            // The rate earned feeds the going rate here; a trip of no length says nothing.
            const Destination* from = Planets().Find(item->origin);
            const double d = from ? from->DistanceTo(item->destination) : 0.0;
            if (d > 0)
                here->AddCargoRate(ToInt(item->agreedRate / (d * 0.033333335)));
        }
        // Pay is per ton for the whole trip: 435 per ton times 20 tons is 8,700. A late perishable
        // item pays 0 but is still delivered.
        const double pay = static_cast<double>(item->agreedRate) * item->weight;
        if (ship.owner) {
            ship.owner->Book(Company::kHaulage, pay);
            // Only company indexes 0..3 have a delivery counter.
            if (ship.owner->index >= 0 && ship.owner->index < 4) ++deliveries_[static_cast<size_t>(ship.owner->index)];
        }
        messages.Post(MessageSystem::kDeliverCargo, &ship, item);
        if (ship.owner && ship.owner->IsPlayer())
            Screen().AddMessage(FormatThousands(pay) + " CR paid on cargo delivery", MessageLine::kGreen,
                                ship.id + MessageLine::kShipLink);
    }
    Rebook(ship);
    messages.Flush();
    // The check runs once per call, on the totals of all stolen goods delivered here.
    SmugglingCheck(ship, stolenTons, stolenCount, stolenValue);
}

void CargoManager::SmugglingCheck(Ship& ship, int tons, int count, double value) {
    // Only a player's company faces the check.
    if (tons <= 0 || !ship.owner || !ship.owner->IsPlayer()) return;
    const Destination* here = ship.dockedAt ? ship.dockedAt : ship.orbiting;
    if (!here) return;
    // Law levels run 0..9; an unset planet (999) is as strict as the strictest.
    const int law = std::clamp(here->lawlevel, 0, 9);
    const int r = Rand(100);
    // One item in the smuggling hold, 10 tons, at law level 5 gives (25 + 80) * 0.5 = 52.5, so
    // draws 0..52 are caught, 53 in 100. At law level 0 nothing is ever caught.
    if ((25.0 * count + 8.0 * tons) * (0.1 * law) > r) {
        Company& owner = *ship.owner;
        // The fine is the per-ton setting times tons times law level, plus a quarter of the
        // company's cash, truncated.
        const double base = std::trunc(owner.cash * 0.25);
        const double fine = std::trunc(static_cast<double>(TheSettings().SmuggleFinePerTon) * tons * law + base);
        owner.Book(Company::kFines, fine);
        owner.cash -= value;  // the pay for the stolen goods is taken back
        char number[64];
        std::snprintf(number, sizeof number, "%d", tons);
        const std::string text = MessageText(89) + " " + ship.name + " " + MessageText(90) + " " + number + " " +
                                 MessageText(91) + " " + std::to_string(static_cast<long long>(fine)) + " CR";
        Screen().Ask(DialogRequest::Notice(DialogRequest::kSmugglingFine, text));
    } else {
        Registry::Get<GGameplayManager>().SmugglerAdvice();
    }
}

void CargoManager::OnDelivered(CargoItem& item) {
    LogLine("cargo item " + std::to_string(item.id) + " delivered happily");
    // Frees the slot, and HourlyUpdate skips it until the stasis set here runs out and
    // GenerateItem refills it. A stasis of 0 leaves the slot empty, since a refill needs a
    // positive count reaching 0.
    item.holder = nullptr;
    item.stasisHours = TheGame().stasisHoursRemaining;
}

void CargoManager::Explode(Ship& ship) {
    LogLine("exploding cargo");
    // Nobody aboard an ownerless ship has a company to blame.
    if (ship.owner) {
        EmotionEngine& emotions = Registry::Get<EmotionEngine>();
        emotions.OpinionEvent(EmotionEngine::kShipEvent, -emotions.Settings().passengerExplosion, ship.id,
                              ship.owner->index);
        emotions.CrewEvent(EmotionEngine::kShipEvent, -emotions.Settings().explosionPenalty, ship.id,
                           ship.owner->index);
    }
    MessageSystem& messages = Messages();
    int tons = 0;
    // Iterating a copy keeps the loop steady while the posted deliveries change ship.cargo at the
    // Flush.
    const std::vector<CargoItem*> aboard = ship.cargo;
    for (CargoItem* item : aboard) {
        if (!item || !item->hazardousInHold) continue;
        ship.cargoBay.Unbook(CargoItem::kHazardInHold, item->weight);
        // Every in-hold hazardous item aboard goes, not only the one whose counter fired.
        messages.Post(MessageSystem::kDeliverCargo, &ship, item);
        tons += item->weight;
    }
    messages.Flush();
    // One cargo module is removed per exploded ton, the first found each time, until none are
    // left.
    for (int i = 0; i < tons; ++i) {
        Module* first = nullptr;
        for (const auto& m : ship.modules)
            if (m->type == CARGO) {
                first = m.get();
                break;
            }
        if (!first) break;
        ship.RemoveModule(first);
    }
    // The module changes need a reconfigure and a weight update before the bay is recalculated
    // from the new configuration.
    ship.Reconfigure();
    ship.UpdateWeight();
    Rebook(ship);
    char text[160];
    std::snprintf(text, sizeof text, "%s has had some hazardous cargo explode destroying %d cargo modules",
                  ship.name.c_str(), tons);
    Screen().Ask(DialogRequest::Notice(DialogRequest::kNotice, text));
    Screen().PlaySound(kExplosionSound);
}

// ---- the save record

void CargoManager::SaveItem(CargoItem& item, BinaryWriter& out) const {
    // The holder pointer cannot be stored, so its id and whether it is a ship are written into the
    // item first.
    item.holderIndex = item.holder ? item.holder->id : -1;
    item.holderIsShip = item.holder && item.holder->isShip;
    // std::as_const makes Item a const type, so the shared field list only reads the item.
    CargoItem::RecordFields(out, std::as_const(item));
}

bool CargoManager::DecodeRecord(int slot, BinaryReader& in, CargoItem& item) {
    CargoItem::RecordFields(in, item);
    // A short or failed read stops before any field is checked.
    if (!in.Ok()) return false;
    const bool planetIndex = [&] {
        for (int32_t v : {item.destination, item.origin})
            if (v < 0 || v >= Destination::kMaxPlanets) return false;
        return true;
    }();
    // The record must name its own slot, a known category and planets below
    // Destination::kMaxPlanets. It also needs non-negative counts, a finite multiplier and
    // consistent flags; a holderIndex of -1 means no holder.
    return item.id == slot && item.category >= 0 && item.category < CargoCategory::kCount && planetIndex &&
           item.weight >= 0 && item.stasisHours >= 0 && item.explosionCounter >= 0 &&
           std::isfinite(item.priceMultiplier) && item.FlagsConsistent() && item.holderIndex >= -1;
}

bool CargoManager::ReadRecord(int slot, BinaryReader& in, Record& out) const {
    // Decodes into a local item and resolves the holder without touching any live slot, so a bad
    // record leaves the pool unchanged.
    CargoItem item;
    if (!DecodeRecord(slot, in, item)) return false;
    GameObject* holder = nullptr;
    if (item.holderIndex != -1) {
        if (item.holderIsShip) {
            ShipManager& fleet = Registry::Get<ShipManager>();
            if (!GASSERT(item.holderIndex >= 0 && item.holderIndex < fleet.Count())) return false;
            holder = fleet.GetShip(item.holderIndex);
        } else {
            holder = Planets().Find(item.holderIndex);
        }
        // A holder index that names no planet fails the record.
        if (!holder) return false;
    }
    out.item = item;
    out.holder = holder;
    return true;
}

void CargoManager::Apply(int slot, const Record& record) {
    CargoItem& item = items_[static_cast<size_t>(slot)];
    // The old holder lets go before the record is copied in, which keeps list membership matched
    // to the holder.
    if (item.holder) item.holder->RemoveCargo(&item);
    item = record.item;
    item.holder = record.holder;
    if (item.holder) item.holder->AddCargo(&item);
    item.CheckInvariants();
}

bool CargoManager::LoadItem(int slot, BinaryReader& in) {
    // Applies one record at once; unlike LoadAll it accepts any slot up to the pool size, even
    // past activeCount_.
    if (slot < 0 || slot >= kPoolSize) return false;
    Record record;
    if (!ReadRecord(slot, in, record)) return false;
    Apply(slot, record);
    return true;
}

void CargoManager::SaveAll(BinaryWriter& out) {
    // Writes the active slots in order; LoadAll reads back as many records as activeCount_ holds
    // then.
    for (int i = 0; i < activeCount_; ++i) SaveItem(items_[static_cast<size_t>(i)], out);
}

bool CargoManager::LoadAll(BinaryReader& in) {
    std::vector<Record> records(static_cast<size_t>(activeCount_));
    // Every record is read and checked before any is applied, so one bad record fails the load
    // with the pool untouched.
    for (int i = 0; i < activeCount_; ++i)
        if (!ReadRecord(i, in, records[static_cast<size_t>(i)])) return false;
    for (int i = 0; i < activeCount_; ++i) Apply(i, records[static_cast<size_t>(i)]);
    return true;
}
