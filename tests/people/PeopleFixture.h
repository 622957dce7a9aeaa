#pragma once
#include <memory>
#include <string>
#include <vector>

#include "business/Company.h"
#include "people/NameGenerator.h"
#include "people/Person.h"
#include "people/PersonManager.h"
#include "people/Vessel.h"
#include "platform/Registry.h"
#include "shell/DebugLog.h"
#include "shell/Game.h"
#include "app/GameMain.h"
#include "shell/Settings.h"
#include "ships/GameObject.h"
#include "ships/Module.h"
#include "support/TestRoot.h"
#include "world/Destinations.h"
#include "world/ScenarioFile.h"

// A ship as the people code sees it, with every answer set by the test.
class FakeShip : public GameObject, public Vessel {
public:
    FakeShip() {
        isShip = true;
        SetName("Test Ship");
    }
    void Refresh() override { ++refreshes; }
    Company* VesselOwner() const override { return owner; }
    bool IsDocked() const override { return docked; }
    Destination* DockedPlanet() const override { return docked ? at : nullptr; }
    int PassengerRate() const override { return rate; }
    int FaultCount() const override { return faults; }
    bool LifeSupportFailed() const override { return lifeSupport; }
    double BaseSpeed() const override { return speed; }

    Company* owner = nullptr;
    bool docked = false;
    Destination* at = nullptr;
    int rate = 80;
    int faults = 0;
    bool lifeSupport = false;
    double speed = 0.3;
    int refreshes = 0;
};

// A game root with economy settings, small name rules, the thought lines and
// helpers to build planets and persons.
class PeopleFixture : public TestRoot {
protected:
    static constexpr const char* kScenario = "data/maps/test.scn";
    // Every letter a key or syllable ends with has a set.
    static constexpr const char* kRules =
        "[humans]\n"
        "infix=ka, ra, ri, ro, ko\n"
        "infix=ra, ka, ko, ki\n"
        "infix=ak, ra, ri, ro\n"
        "infix=ok, ra, ri\n"
        "infix=ir, ka, ko\n"
        "infix=ka, ignored\n"  // a later set for a taken letter only starts words
        "format=2,4,\" \",3,6\n"
        "format=3,5\n";

    void SetUp() override {
        TestRoot::SetUp();
        Registry::Get<DebugLog>().Open(kBuildString);
        std::string modules;
        for (int t = 0; t < 18; ++t)
            modules += std::string("[") + ModuleType::Keyword(t) + "]\nfreq=1\nweight=1\nprice=1000\nshortname=M" +
                       std::to_string(100 + t) + "\n";
        WriteFile("data/modules.muf", modules);
        WriteFile("data/rules.muf", kRules);
        std::string thoughts = "[Thoughts]\n";
        for (int i = 0; i < 9; ++i) thoughts += std::to_string(i) + "=Thought " + std::to_string(i) + "\n";
        WriteFile("data/strings.muf", thoughts + "[messages]\n36=A raise, please.\n");
        Configure("");
    }

    // config.muf with sensible economy values; `extra` lines go first in
    // [config], so they win over the defaults below them.
    void Configure(const std::string& extra) {
        WriteFile("data/config.muf",
                  "[config]\n" + extra +
                      "MINIMUM_PILOT_SKILL=4\nMINIMUM_NAVIGATOR_SKILL=4\nMINIMUM_ENGINEER_SKILL=4\n"
                      "MINIMUM_STEWARD_SKILL=3\nMINIMUM_CARGOHAND_SKILL=3\nPEOPLE_UPDATE_FREQUENCY=12\n"
                      "EMPLOYEE_CHURN=100\nCREW_WAGE_MULTIPLIER=3\nSTASIS_HOURS_REMAINING=24\n"
                      "EE_NOBOARD_LIMIT=25\nEE_SACK_PENALTY=20\nEE_OKTRIP_BONUS=4\nEE_TRIPSTOP_PENALTY=2\n"
                      "GOINGRATE_QUEUE_LENGTH=5\nSLOWSPEED=700\nMEDIUMSPEED=700\nFASTSPEED=700\n"
                      "[pref]\nDifficulty=2\ncompanyname=Test Lines\n"
                      "[globals]\nAveragePassengerPrice=80\nAverageCargoPrice=70\nBaseDroidPrice=6000\n"
                      "FuelCost=5\nFuelTankCapacity=40\n");
        Registry::Get<Game>().LoadConfig();
        Registry::Get<Settings>().Load();
        Registry::Get<PersonManager>().LoadSettings();
    }

    // A fresh game state over the same files, as a second run would start.
    void Restart() {
        ResetGameState();
        Registry::Get<DebugLog>().Open(kBuildString);
        Registry::Get<Game>().LoadConfig();
        Registry::Get<Settings>().Load();
        Registry::Get<PersonManager>().LoadSettings();
    }

    static std::string PlanetSection(int number, int x, int y, int starport = 2) {
        return "[planet" + std::to_string(number) + "]\nname=Planet " + std::to_string(number) +
               "\nxpos=" + std::to_string(x) + "\nypos=" + std::to_string(y) + "\nactive=1\nbitmap=4\n"
               "techlevel=5\nlawlevel=3\nstarport=" + std::to_string(starport) + "\nlandingfee=2\n"
               "ModuleCostMultiplier=1.0\natmosphere_integrity=10\n";
    }

    // A header and n planets in a row, 300 map units apart.
    static std::string Scenario(int n, const std::string& header = "") {
        std::string text = "[Header]\nactivedestinations=" + std::to_string(n) + "\nCreditsAtStart=10000\n" + header;
        for (int i = 1; i <= n; ++i) text += PlanetSection(i, 300 * i, 500);
        return text;
    }

    // Loads the planets of a scenario as a level would, without the rest.
    void LoadPlanets(int n, const std::string& header = "") {
        WriteFile(kScenario, Scenario(n, header));
        Registry::Get<Game>().scenarioPath = kScenario;
        Registry::Get<Destinations>().Load(ScenarioFile(kScenario), n);
    }

    // A whole level through LoadLevel.
    void LoadLevelFrom(const std::string& path, const std::string& text) {
        WriteFile(path, text);
        Registry::Get<Game>().scenarioPath = path;
        LoadLevel();
    }

    PersonManager& People() { return Registry::Get<PersonManager>(); }
    Destination& PlanetAt(int i) { return Registry::Get<Destinations>().Get(i); }
    Company& Player() { return Registry::Get<Game>().Player(); }
    Game& TheGame() { return Registry::Get<Game>(); }
    std::string Log() { return ReadFile("debugdata/debug.txt"); }

    // A person owned by the manager, standing nowhere yet.
    Person& NewPerson(int id) {
        Person& p = People().NewPerson();
        p.id = id;
        return p;
    }

    // A human crew member of the player aboard `ship`, in a bunk.
    Person& Crewman(FakeShip& ship, int id) {
        Person& p = NewPerson(id);
        p.traveller = 0;
        p.job = PILOT;
        p.skills[PILOT].value = 6;
        p.morale = 50;
        auto bunk = std::make_unique<Module>(CREW);
        Module* m = bunk.get();
        ship.InsertModule(std::move(bunk));
        p.OccupyModule(m);
        ship.GameObject::AddCrew(&p);
        p.location = &ship;
        Player().AddEmployee(&p);
        return p;
    }
};
