/*
 * Steps the four current colours through the four base colours once the accumulated frame time
 * passes kStepAfter; leftover time is dropped.
 */
#include "world/MapObject.h"

void MapObject::Update(float frameFactor) {
    accumulator += frameFactor;
    if (!(accumulator > kStepAfter)) return;
    accumulator = 0.0f;
    for (std::size_t k = 0; k < index.size(); ++k) {
        index[k] = (index[k] + 1) % 4;
        current[k] = kBase[static_cast<std::size_t>(index[k])];
    }
}
