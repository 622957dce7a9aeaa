#include "people/Vessel.h"

#include <typeinfo>

#include "ships/GameObject.h"
#include "ships/Ship.h"

// Every ship in play is a plain Ship, reached with a static cast; the dynamic
// cast across the two bases costs hundreds of instructions and is kept for
// any other kind of vessel.
Vessel* Vessel::Of(GameObject* holder) {
    if (!holder || !holder->isShip) return nullptr;
    if (typeid(*holder) == typeid(Ship)) return static_cast<Ship*>(holder);
    return dynamic_cast<Vessel*>(holder);
}

const Vessel* Vessel::Of(const GameObject* holder) {
    if (!holder || !holder->isShip) return nullptr;
    if (typeid(*holder) == typeid(Ship)) return static_cast<const Ship*>(holder);
    return dynamic_cast<const Vessel*>(holder);
}
