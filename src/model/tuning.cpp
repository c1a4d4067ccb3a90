/*
 * Fills the default ingredient counts, which rise with gear level.
 */
#include "model/tuning.h"

namespace model {

IngredientsNeeded defaultIngredientsNeeded() {
    constexpr int fewestUnits = 2;
    constexpr int gearLevelsPerUnit = 8;

    IngredientsNeeded needed{};
    for (int gearLevel = 0; gearLevel <= maxGearLevel; ++gearLevel) {
        // Adding half the divisor rounds to nearest: levels 0 to 3 need 2 units, 4 to 11 need 3,
        // 12 to 19 need 4.
        needed[gearLevel] = fewestUnits + (gearLevel + gearLevelsPerUnit / 2) / gearLevelsPerUnit;
    }
    return needed;
}

}  // namespace model
