#pragma once

class CargoItem;
class GameObject;
class Person;
class Ship;

// The player's trading actions at a docked ship: boarding passengers, loading
// cargo, hiring from the bar, buying droids and the wage talk. It keeps no
// state: the screen hands in what the player has selected, and every answer
// that comes back later names people and ships by number.
class GGameplayManager {
public:
    static constexpr int kTalkSound = 4;
    // The dialog buttons that run the hiring and wage talks.
    static constexpr int kHireButton = 4;
    static constexpr int kWageTalkButton = 11;
    // Fares are charged per whole light year of this many map units.
    static constexpr int kMapUnitsPerLightYear = 30;
    // "messages" entry titling the hiring and wage dialogs.
    static constexpr int kTalkTitle = 35;

    enum class Boarding { kBoarded, kUnwilling, kNoStewards, kNoCabin, kNotHere };

    // The board button: the passenger's own decision, then stewards and a free
    // cabin (each refusal told by the crew), then Board.
    Boarding BoardPassenger(Person* passenger, Ship* ship);
    // Takes a passenger waiting where the ship is docked into its first free
    // cabin and fixes the fare. Silent: no list sorting and no screen refresh
    // (the rivals and the tutorial). False when the ship is not docked or has
    // no free cabin.
    bool Board(Person& passenger, Ship& ship, bool silent);
    // The load button: the cargo manager's loading rule with its refusals.
    void LoadCargo(CargoItem* item, Ship* ship);
    // Opens the wage talk with a crew member of the player.
    void OpenWageTalk(Person* member);
    // The hire button of the bar: an own employee transfers to the ship, a droid
    // is bought, anyone else is offered their demand in the hiring talk.
    void Hire(Person* person, Ship* ship);
    // False (nothing changes) when the player's cash is below the price.
    bool BuyDroid(Person& droid, Ship& ship);
    // After a smuggling run that was not caught: one time in three, a word of advice.
    void SmugglerAdvice();

    // Whole light years (map units / 30, truncated) × price per light year ×
    // the cabin's fare factor, truncated.
    static int Fare(double distance, int pricePerLightYear, double cabinFactor);
    // Passengers ordered by destination name, then by id descending.
    static void SortPassengers(GameObject& holder);
};
