#pragma once
#include <memory>
#include <string>
#include <vector>

#include "business/Company.h"
#include "business/ScreenQueue.h"
#include "people/CargoItem.h"
#include "people/EmotionEngine.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "platform/CRand.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "ships/ShipFixture.h"
#include "ships/ShipManager.h"

// Two planets and a fleet of two ships from a scenario: ship 0 the player's,
// docked at planet 0 with four bunks, ship 1 a rival's. The string file holds
// the crew's lines, the disease names and the recovery line; the morale keys
// are set by each test through Tune.
class MoraleFixture : public ShipFixture {
protected:
    static constexpr const char* kTuning =
        "MORALE_SHORE_VALUE_PER_DAY=4\nMORALE_SHORE_VALUE_UPDATE_HOURS=24\nMORALE_SICKNESS_PENALTY=8\n"
        "MORALE_EXPLOSION_PENALTY=20\nMORALE_FAULT_MODIFIER=5\nMORALE_NOFAULTS_MODIFIER=10\n"
        "MORALE_ADRIFT_MODIFIER=20\nMORALE_TOW_MODIFIER=10\nMORALE_UNREFINED_MODIFIER=6\n"
        "MORALE_EXPLOSIVE_MODIFIER=6\nMORALE_ILLEGAL_MODIFIER=4\nMORALE_RESIGN_MODIFIER=110\n"
        "EE_NOBOARD_LIMIT=25\nEE_SACK_PENALTY=20\nEE_OKTRIP_BONUS=4\nEE_TRIPSTOP_PENALTY=2\nEE_TOW_PENALTY=10\n"
        "EE_VIEWTOW_PENALTY=2\nEE_DUMP_PASSENGER=20\nEE_EXPLOSION_PENALTY=20\n";

    void SetUp() override {
        ShipFixture::SetUp();
        crand::Seed(1);
        Registry::Get<DebugLog>().Open(kBuildString);
        // A section is read up to its first missing key, so every line up to 116 is there.
        // The first of two equal keys wins, so the lines the tests read come first.
        std::string messages = "[messages]\n1=No, thanks.\n36=A raise, please.\n113=Which job?\n"
                               "114=Thanks, boss!\n115=Still short.\n116=A pay cut? Really?\n";
        for (int i = 0; i <= 116; ++i) messages += std::to_string(i) + "=line " + std::to_string(i) + "\n";
        WriteFile("data/strings.muf",
                  messages +
                  "[disease]\n0=space flu\n1=galley gut\n2=nebula pox\n3=d3\n4=d4\n5=d5\n6=d6\n7=d7\n8=d8\n"
                  "9=d9\n10=d10\n11=d11\n12=d12\n"
                  "[illrecovery]\n0=is back at work.\n");
        Tune("");
        LoadPlanets(Planet(1, 100, 100) + Planet(2, 700, 300) +
                        "[ship1]\nowner=0\nname=Pioneer\ndocked=1\nmodules=1,4,5,5,5,5\n"
                        "[ship2]\nowner=1\nname=Rival\ndocked=2\nmodules=1,4,0,0,5\n"
                        "[shiptotal]\nnumships=2\n",
                    2);
        Registry::Get<ShipManager>().LoadFromScenario(ScenarioFile(kScenario));
    }

    // The morale keys above, with `extra` lines first so they win.
    void Tune(const std::string& extra) {
        WriteFile("data/config.muf", "[config]\n" + extra + kTuning +
                                         "BASE_FUEL_CONSUMPTION=1\nTOW_SPEED=3\nSTASIS_HOURS_REMAINING=24\n"
                                         "SLOWSPEED=700\nMEDIUMSPEED=700\nFASTSPEED=700\n"
                                         "[pref]\nRefuelMode=0\nDifficulty=2\ncompanyname=Test Lines\n"
                                         "[globals]\nFuelCost=5\nFuelTankCapacity=40\n"
                                         "[flags]\nAutoDock=0\nPauseOnDock=0\n");
        Engine().LoadSettings();
    }

    EmotionEngine& Engine() { return Registry::Get<EmotionEngine>(); }
    Ship& Mine() { return *Registry::Get<ShipManager>().GetShip(0); }
    Ship& Rival() { return *Registry::Get<ShipManager>().GetShip(1); }
    ScreenQueue& Screen() { return Registry::Get<ScreenQueue>(); }

    // A human crew member of the ship's owner in one of its bunks, paid what it asks.
    Person& Hand(Ship& ship, int job = PILOT, double morale = 50.0, int wage = 100) {
        Person* p = MakePerson(job, 6);
        p->traveller = 0;
        p->morale = morale;
        p->wageDemand = wage;
        p->wagePaid = wage;
        ship.AddCrew(p);
        return *p;
    }

    // Everybody off the ship's crew list, their bunks freed.
    static void ClearCrew(Ship& ship) {
        for (Person* p : ship.crew) {
            p->FreeModule();
            p->location = nullptr;
        }
        ship.crew.clear();
        ship.RecountCrew();
    }

    // A paying passenger in the ship's passenger list.
    Person& Passenger(GameObject& holder, float opinion = 50.0f) {
        Person* p = MakePerson(NO_JOB, 0);
        p->traveller = 1;
        p->location = &holder;
        p->personality->SetOpinions({opinion, opinion, opinion, opinion});
        holder.AddPassenger(p);
        return *p;
    }

    // A consignment aboard, owned by the test.
    CargoItem& Load(Ship& ship, bool hazardousInHold, bool stolen) {
        items_.push_back(std::make_unique<CargoItem>());
        CargoItem& c = *items_.back();
        c.hazardous = hazardousInHold;
        c.hazardousInHold = hazardousInHold;
        c.stolen = stolen;
        c.holder = &ship;
        ship.cargo.push_back(&c);
        return c;
    }

    // Texts of the crew messages asked since the queue was last taken.
    std::vector<std::string> Said() {
        std::vector<std::string> out;
        for (const DialogRequest& d : Screen().Pending().dialogs)
            if (d.type == DialogRequest::kCrewMessage) out.push_back(d.text);
        return out;
    }

    std::vector<std::unique_ptr<CargoItem>> items_;
};
