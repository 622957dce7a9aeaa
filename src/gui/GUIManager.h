#pragma once
#include <vector>

class CargoItem;
class Destination;
class GWindow;
class Module;
class Person;
class Ship;
struct ScreenRequest;

// The trading view: a ship's detail window and, while the ship is docked, the
// starport window of its planet directly above it. Keeps the ship and planet
// shown, the selected entry of every list in the two windows and the commands
// their buttons run. Everything is held by number and looked up again when
// used, so a ship sold or a person gone between frames is simply no selection.
class GUIManager {
public:
    static constexpr int kClickSound = 4;
    static constexpr float kViewLeft = 32.0f;
    static constexpr float kViewTop = 34.0f;
    static constexpr float kDetailAloneTop = 64.0f;

    // What is selected in each list (ids; a fault by its index; -1 none).
    struct Selection {
        int shipPassenger = -1;
        int shipCargo = -1;
        int crewMember = -1;
        int shipModule = -1;
        int fault = -1;
        int planetPassenger = -1;
        int planetCargo = -1;
        int barPerson = -1;
        int saleModule = -1;
    };

    // ---- the view
    void OpenShipDetail(int ship);
    void OpenTradingView(int ship, int planet);
    void CloseTradingView();
    // The detail window sits right below the starport window.
    void KeepTogether();
    // A tab of one window was chosen: the other shows the matching tab.
    void SynchTabs(int windowSerial);
    // The rules' screen changes that concern the trading view.
    void Apply(const ScreenRequest& request);
    void Reset();

    Ship* CurrentShip() const;
    // The planet of the view; null while the ship is shown alone.
    Destination* CurrentPlanet() const;
    int ShipNumber() const { return ship_; }
    int PlanetNumber() const { return planet_; }
    GWindow* DetailWindow() const;
    GWindow* StarportWindow() const;

    // ---- selections, resolved against the lists as they are now
    Selection selection;
    Person* ShipPassenger() const;
    CargoItem* ShipCargo() const;
    Person* CrewMember() const;
    Module* ShipModule() const;
    Person* PlanetPassenger() const;
    CargoItem* PlanetCargo() const;
    Person* BarPerson() const;
    Module* SaleModule() const;
    void SelectFirstOfShip();
    void SelectFirstOfPlanet();
    void SelectFirstPeople();
    void SelectFirstModules();

    // Entries of the planet the current ship may take, and how many were left out.
    std::vector<Person*> FilterPlanetPassengers(int& leftOut) const;
    std::vector<CargoItem*> FilterPlanetCargo(int& leftOut) const;

    // ---- what the buttons of the two windows run
    void BoardSelected();        // 72
    void LoadSelected();         // 73
    void HireSelected();         // 57
    void WageTalkSelected();     // 10
    void UnloadSelected();       // 27
    void SackSelected();         // 75
    void ShoreLeaveSelected();   // 58
    void PutAshoreSelected();    // 74
    void ScrapSelected();        // 60
    void BuySelectedModule();    // a double click in the for-sale list

private:
    void Forget();

    int ship_ = -1;
    int planet_ = -1;
    int detailSerial_ = -1;
    int starportSerial_ = -1;
};
