/*
 * Derives a weapon's fusion level from its experience, held between 1 and its pattern count:
 * experience 25 at gear level 10 reaches 2.
 */
#include "model/gear.h"

#include <algorithm>

namespace model {

int fusionLevel(const InventoryItem& weapon) {
    const int reached = weapon.experience / weapon.gearLevel;
    return std::max(1, std::min(reached, static_cast<int>(weapon.hitPatterns.size())));
}

}  // namespace model
