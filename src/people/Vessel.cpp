#include "people/Vessel.h"

#include "ships/GameObject.h"

Vessel* Vessel::Of(GameObject* holder) {
    return holder && holder->isShip ? dynamic_cast<Vessel*>(holder) : nullptr;
}

const Vessel* Vessel::Of(const GameObject* holder) {
    return holder && holder->isShip ? dynamic_cast<const Vessel*>(holder) : nullptr;
}
