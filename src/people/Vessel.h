#pragma once

class Company;
class Destination;
class GameObject;

// What passengers and crew need to know about the ship they stand in or
// consider boarding. A ship implements it next to its GameObject base; the
// people code reaches it from a holder with Vessel::Of.
class Vessel {
public:
    virtual ~Vessel() = default;

    virtual Company* VesselOwner() const = 0;
    // Docked at a planet (ship state 0).
    virtual bool IsDocked() const = 0;
    virtual Destination* DockedPlanet() const = 0;
    // Credits per light year the ship charges a passenger.
    virtual int PassengerRate() const = 0;
    virtual int FaultCount() const = 0;
    // A life-support failure is among the ship's faults.
    virtual bool LifeSupportFailed() const = 0;
    virtual double BaseSpeed() const = 0;

    // The ship behind a holder; null for planets, map traffic and null.
    static Vessel* Of(GameObject* holder);
    static const Vessel* Of(const GameObject* holder);
};
