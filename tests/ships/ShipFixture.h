#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "people/Person.h"
#include "platform/Registry.h"
#include "shell/Game.h"
#include "shell/Settings.h"
#include "ships/Module.h"
#include "ships/ModuleTable.h"
#include "ships/Ship.h"
#include "support/TestRoot.h"
#include "world/Destinations.h"
#include "world/ScenarioFile.h"

// A game root with a module table of simple numbers (every module weighs one
// ton), an economy configuration and helpers to build planets, ships and crew.
class ShipFixture : public TestRoot {
protected:
    static constexpr const char* kScenario = "data/maps/test.scn";

    void SetUp() override {
        TestRoot::SetUp();
        // Maintenance: ENGINE 2, TURBODRIVE 3, REPAIR 3, everything else 1.
        std::string modules;
        const char* names[18] = {"Cabin A", "Engine", "Cabin B", "Cargo", "Fuel",    "Crew",
                                 "Hazard",  "Perish", "Smuggle", "Sickbay", "Galley", "Quantum",
                                 "Holodeck", "Turbo", "Injector", "Cabin C", "Repair", "Scoop"};
        for (int t = 0; t < 18; ++t) {
            const int maintenance = t == ENGINE ? 2 : (t == TURBODRIVE || t == REPAIR) ? 3 : 1;
            modules += std::string("[") + ModuleType::Keyword(t) + "]\nfreq=1\nweight=1\nprice=" +
                       std::to_string(1000 + 100 * t) + "\nmaintenence=" + std::to_string(maintenance) +
                       "\nshortname=" + names[t] + "\ndescription=Module " + std::to_string(t) + "\n";
        }
        WriteFile("data/modules.muf", modules);
        WriteFile("data/config.muf",
                  "[config]\nBASE_FUEL_CONSUMPTION=1\nTOW_SPEED=3\nSTASIS_HOURS_REMAINING=24\n"
                  "SLOWSPEED=700\nMEDIUMSPEED=700\nFASTSPEED=700\n"
                  "[pref]\nRefuelMode=0\nDifficulty=2\ncompanyname=Test Lines\n"
                  "[globals]\nFuelCost=5\nFuelTankCapacity=40\nTowCostPerLightyear=3\n"
                  "AveragePassengerPrice=80\nAverageCargoPrice=70\nNewShipFaultReduct=200\nFaultWorsenMod=1.2\n"
                  "[flags]\nAutoDock=0\nPauseOnDock=0\n");
        Registry::Get<Game>().LoadConfig();
        Registry::Get<Settings>().Load();
    }

    // A planet section of a scenario file; `extra` keys come first, so they
    // win over the defaults that follow.
    static std::string Planet(int number, int x, int y, const std::string& extra = "") {
        return "[planet" + std::to_string(number) + "]\n" + extra + "name=Planet " + std::to_string(number) +
               "\nxpos=" + std::to_string(x) + "\nypos=" + std::to_string(y) +
               "\nactive=1\nbitmap=4\ntechlevel=5\nlawlevel=3\nstarport=2\nlandingfee=2\n"
               "ModuleCostMultiplier=1.0\natmosphere_integrity=10\n";
    }

    // Writes the scenario and loads its planets as a level would.
    void LoadPlanets(const std::string& text, int n) {
        WriteFile(kScenario, text);
        Registry::Get<Game>().scenarioPath = kScenario;
        Registry::Get<Destinations>().Load(ScenarioFile(kScenario), n);
    }

    Destination& PlanetAt(int i) { return Registry::Get<Destinations>().Get(i); }
    Company& Player() { return Registry::Get<Game>().Player(); }

    // A player's ship at (0, 0) with the given modules, its numbers computed.
    std::unique_ptr<Ship> MakeShip(std::initializer_list<int> types) {
        auto ship = std::make_unique<Ship>();
        ship->Reset();
        ship->active = 1;
        ship->owner = &Player();
        ship->aiControlled = 0;
        ship->SetState(Ship::kDocked);
        for (int t : types) {
            auto m = std::make_unique<Module>(t);
            m->value = Registry::Get<ModuleTable>().Type(t).price;
            ship->InsertModule(std::move(m));
        }
        ship->Reconfigure();
        ship->UpdateWeight();
        return ship;
    }

    // A crew member (human unless `droid`) with `skill` in `job`, not yet aboard.
    Person* MakePerson(int job, int skill, bool droid = false) {
        people_.push_back(std::make_unique<Person>());
        Person* p = people_.back().get();
        p->id = static_cast<int32_t>(people_.size()) - 1;
        p->job = job;
        if (job >= 0 && job < 5) p->skills[static_cast<size_t>(job)].value = skill;
        p->isDroid = droid;
        p->isHuman = !droid;
        return p;
    }

    // Crew aboard without bunks (the crew counts are what the tests look at).
    void Crew(Ship& ship, int job, int skill = 5) {
        Person* p = MakePerson(job, skill, true);
        ship.AddCrew(p);
    }

    std::vector<std::unique_ptr<Person>> people_;
};
