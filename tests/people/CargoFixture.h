#pragma once
#include <memory>
#include <string>
#include <vector>

#include "business/MessageSystem.h"
#include "business/ScreenQueue.h"
#include "people/CargoManager.h"
#include "people/MarketBalance.h"
#include "platform/CRand.h"
#include "ships/ShipFixture.h"
#include "ships/ShipManager.h"

// Ships and planets as in the ship tests, plus a small cargo catalogue:
// category 0 ordinary farm goods, 1 perishable, 2 hazardous, 3 factory goods,
// 4 fixed mission cargo; the rest of the 31 sections are missing (empty).
class CargoFixture : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        WriteFile("data/cargo.muf", Category(0, "Grain", 0, 3, 0, 0, 2, 6, 20, 0) +
                                        Category(1, "Fruit", 1, 0, 0, 0, 1, 3, 15, 0) +
                                        Category(2, "Solvents", 2, 0, 0, 3, 1, 4, 10, 0) +
                                        Category(3, "Machines", 0, 0, 3, 0, 1, 5, 20, 0) +
                                        Category(4, "Serum", 0, 0, 0, 0, 4, 4, 0, 1));
        // The string file is read entry by entry up to the first gap: fill 0..91.
        std::string messages = "[messages]\n";
        for (int n = 0; n <= 91; ++n) {
            std::string text = "message " + std::to_string(n);
            switch (n) {
            case 14: text = "No room in the hold"; break;
            case 16: text = "No cold store"; break;
            case 24: text = "Stow it in the hold?"; break;
            case 25: text = "Hide it in the hold?"; break;
            case 80: text = "Too heavy for us"; break;
            case 89: text = "Customs caught"; break;
            case 90: text = "carrying"; break;
            case 91: text = "tons, fined"; break;
            default: break;
            }
            messages += std::to_string(n) + "=" + text + "\n";
        }
        WriteFile("data/strings.muf", messages + "[advice]\n0=Careful with that contraband\n");
        Config(600, 12);
    }

    // A category: kind 1 perishable, 2 hazardous, 0 neither.
    static std::string Category(int n, const std::string& name, int kind, int agro, int indust, int commerce,
                                int minWeight, int maxWeight, int freq, int fixed) {
        return "[cat" + std::to_string(n) + "]\nname=" + name + "\ndescription=" + name +
               " in crates\ncanbeperishable=" + std::to_string(kind == 1) + "\ncanbehazard=" +
               std::to_string(kind == 2) + "\nprod_agro=" + std::to_string(agro) +
               "\nprod_indust=" + std::to_string(indust) + "\nprod_commerce=" + std::to_string(commerce) +
               "\nminweight=" + std::to_string(minWeight) + "\nmaxweight=" + std::to_string(maxWeight) +
               "\ncatfreq=" + std::to_string(freq) + "\nfixed=" + std::to_string(fixed) + "\n";
    }

    // The configuration of the ship tests with the cargo keys added.
    void Config(int active, int propensity, const std::string& extra = "") {
        WriteFile("data/config.muf",
                  "[config]\nBASE_FUEL_CONSUMPTION=1\nTOW_SPEED=3\nSTASIS_HOURS_REMAINING=24\n"
                  "SLOWSPEED=700\nMEDIUMSPEED=700\nFASTSPEED=700\nCARGO_RECALC_INTERVAL=48\n"
                  "GOINGRATE_QUEUE_LENGTH=10\nACTIVE_CARGO_ITEMS=" +
                      std::to_string(active) + "\nSTOLEN_GOODS_PROPENSITY=" + std::to_string(propensity) + "\n" +
                      extra +
                      "[pref]\nRefuelMode=0\nDifficulty=2\ncompanyname=Test Lines\n"
                      "[globals]\nFuelCost=5\nFuelTankCapacity=40\nTowCostPerLightyear=3\n"
                      "AveragePassengerPrice=80\nAverageCargoPrice=100\nNewShipFaultReduct=200\nFaultWorsenMod=1.2\n"
                      "SmuggleFinePerTon=25\n"
                      "[flags]\nAutoDock=0\nPauseOnDock=0\n");
        Registry::Get<Game>().LoadConfig();
        Registry::Get<Settings>().Load();
    }

    // Three planets in a row, 300 map units (10 light-years) apart: a farm
    // world, a factory world and a trading post; `fleet` adds ship sections.
    void ThreePlanets(int law0 = 3, int law1 = 3, int law2 = 0, const std::string& fleet = "") {
        LoadPlanets(Planet(1, 0, 0, "produce_agro=100\nproduce_indust=0\nproduce_commerce=0\nlawlevel=" +
                                        std::to_string(law0) + "\n") +
                        Planet(2, 300, 0, "produce_agro=0\nproduce_indust=100\nproduce_commerce=0\nlawlevel=" +
                                              std::to_string(law1) + "\n") +
                        Planet(3, 600, 0, "produce_agro=0\nproduce_indust=0\nproduce_commerce=100\nlawlevel=" +
                                              std::to_string(law2) + "\n") +
                        fleet,
                    3);
        Registry::Get<ShipManager>().LoadFromScenario(ScenarioFile(kScenario));
    }

    // A ship section: docked at planet index `planet`, with these module numbers.
    static std::string ShipSection(int number, int owner, int planet, const std::string& modules) {
        return "[ship" + std::to_string(number) + "]\nowner=" + std::to_string(owner) + "\nname=Hauler " +
               std::to_string(number) + "\ndocked=" + std::to_string(planet + 1) + "\nmodules=" + modules + "\n";
    }

    // Ship `n` of the fleet with a cargohand of `handling` skill aboard.
    Ship& FleetShip(int n, int handling = 40) {
        Ship& s = *Registry::Get<ShipManager>().GetShip(n);
        Crew(s, CARGOHAND, handling);
        return s;
    }

    CargoManager& Cargo() { return Registry::Get<CargoManager>(); }
    ScreenQueue& Screen() { return Registry::Get<ScreenQueue>(); }

    // Slot `slot` made into a waiting consignment at `planet` by hand.
    CargoItem& Offer(int slot, int planet, int destination, int weight, int category = 0) {
        CargoItem& item = Cargo().Item(slot);
        item.category = category;
        item.weight = weight;
        item.origin = planet;
        item.destination = destination;
        item.holder = &PlanetAt(planet);
        PlanetAt(planet).AddCargo(&item);
        Cargo().Reprice(item);
        return item;
    }

};
