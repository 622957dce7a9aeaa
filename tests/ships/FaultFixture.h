/*
 * Adds faults to the ship fixture. SetUp writes a string table in which chosen message indices
 * hold recognisable texts and every other index a filler. It then writes and loads a fault
 * catalogue and gives the player 10000 cash, recomputing the market balance from it. Tests can
 * load another catalogue with UseTypes, fetch a type by description, force the first random draw
 * with SeedDrawing, and move the clock past the shared roll interval with WaitForRoll.
 */
#pragma once
#include <string>
#include <vector>

#include "business/ScreenQueue.h"
#include "people/MarketBalance.h"
#include "platform/CRand.h"
#include "ships/Faults.h"
#include "ships/GFault.h"
#include "ships/ShipFixture.h"

// A small fault catalogue (written as faults.muf) on top of the ship fixture,
// with the texts the fault notices use.
class FaultFixture : public ShipFixture {
protected:
    // Each row becomes one catalogue section, its numbers written under value, baserepaircost,
    // baserepairtime and mintechlevel.
    struct TypeRow {
        const char* description;
        int value, cost, time, minTech;
        bool reserved = false;
        const char* flag = nullptr;  // one of the b… flags set to 1
    };

    // Big 80, Middle 30, Leak 20, Small 1 (random); the named ones reserved.
    static std::vector<TypeRow> DefaultTypes() {
        return {
            {"Critical drive failure", 60, 1000, 10, 5, true, "bDriveFailure"},
            {"Big", 80, 500, 20, 5, false, "bMajorEngineFault"},
            {"Middle", 30, 100, 20, 5, false, "bMinorEngineFault"},
            {"Leak", 20, 50, 8, 3, false, "bMinorFuelLeak"},
            {"Stale air", 40, 200, 6, 2, true, "bLifeSupportFailure"},
            {"Small", 1, 10, 4, 0},
            {"Exterior hull damage", 1, 30, 4, 0, true},
            {"Vandalised airlock", 1, 30, 4, 0, true},
            {"Vandalised landing gear", 1, 30, 4, 0, true},
            {"Laser blast damage", 1, 30, 4, 0, true},
        };
    }

    static std::string CatalogueText(const std::vector<TypeRow>& rows) {
        std::string text;
        // Section names and systemaffected take the row's position, so row order sets each type's
        // index; a flag line is written only when a flag is given.
        for (size_t i = 0; i < rows.size(); ++i) {
            const TypeRow& r = rows[i];
            text += "[fault" + std::to_string(i) + "]\ndescription=" + r.description + "\nsystemaffected=System " +
                    std::to_string(i) + "\nvalue=" + std::to_string(r.value) + "\nbaserepaircost=" +
                    std::to_string(r.cost) + "\nbaserepairtime=" + std::to_string(r.time) + "\nmintechlevel=" +
                    std::to_string(r.minTech) + "\nreserved=" + (r.reserved ? "1" : "0") + "\n";
            if (r.flag) text += std::string(r.flag) + "=1\n";
        }
        return text;
    }

    void SetUp() override {
        ShipFixture::SetUp();
        std::string messages = "[messages]\n";
        // Every index from 0 to 123 gets a text, so no message lookup in that range finds a gap.
        for (int k = 0; k <= 123; ++k) {
            std::string t = "Filler " + std::to_string(k);
            if (k == 17) t = "Too advanced.";
            if (k == 18) t = "Too dear.";
            if (k == 32) t = "Inspection fee:";
            if (k == 33) t = "Port authority";
            if (k == 60) t = "Alert:";
            if (k == 61) t = "reported aboard";
            if (k == 62) t = " Adrift.";
            if (k == 93) t = "Fault report";
            messages += std::to_string(k) + "=" + t + "\n";
        }
        WriteFile("data/strings.muf", messages + "[warning_lowlaw]\n0=Lawless here.\n[damaged_inport]\n0=Vandals!\n"
                                                 "[advice_morale]\n0=low morale\n[advice_satisfaction]\n0=unhappy\n"
                                                 "[advice_faults]\n0=many faults\n[advice_cash]\n0=low cash\n"
                                                 "[advice_perish]\n0=cargo spoilt\n");
        UseTypes(DefaultTypes());
        Player().cash = 10000;
        // The balance is recomputed after the cash is set so it reflects the 10000.
        Registry::Get<MarketBalance>().Recompute(Player().cash);
    }

    void UseTypes(const std::vector<TypeRow>& rows) {
        WriteFile("data/faults.muf", CatalogueText(rows));
        Registry::Get<Faults>().Load();
    }

    Faults& Catalogue() { return Registry::Get<Faults>(); }
    const FaultType& Type(const char* description) { return *Catalogue().FindByDescription(description); }

    // The first seed whose first draw modulo 100 is `r`.
    static unsigned SeedDrawing(int r) {
        // Tries seeds from 1 upward; r must lie in 0 to 99 or no seed matches and the loop never
        // ends. The generator is left after that draw, so callers reseed with the returned value
        // to get it again.
        for (unsigned seed = 1;; ++seed) {
            crand::Seed(seed);
            if (crand::Next() % 100 == r) return seed;
        }
    }

    // Lets the shared roll timer run out.
    void WaitForRoll() { clock.Advance(Faults::kRollIntervalMs); }
};
