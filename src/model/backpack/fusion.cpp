/*
 * Converts items into experience for a worn weapon and reads the weapon's level back from that
 * experience. The level is not stored but derived from experience, gear level and the patterns the
 * weapon has. fuseItems ties this together: it compares the level before and after, copies the
 * pattern's figures to the weapon, and then uses up the items.
 */
#include "model/backpack/fusion.h"

#include <algorithm>
#include <cmath>

#include "model/backpack/item_actions.h"
#include "model/formulas.h"

namespace model {

bool canBeFused(const InventoryItem& item, const Tuning& tuning) {
    return item.crafted || tuning.inputVars.canFuseUncraftedItems;
}

double fusionWorth(const InventoryItem& item, const Tuning& tuning) {
    const InputVars& vars = tuning.inputVars;
    return item.gearLevel *
           (item.crafted ? vars.craftedGearLevelExperienceRatio : vars.uncraftedGearLevelExperienceRatio);
}

int addFusionExperience(int experience, const ItemPlaces& places, const PlayerInfo& player, const Tuning& tuning) {
    for (const std::size_t place : places) {
        experience += static_cast<int>(std::ceil(fusionWorth(player.inventory.items.at(place), tuning)));
    }
    return experience;
}

int fusionLevelWithPattern(const InventoryItem& weapon, int experience) {
    // Whole division: 37 experience at gear level 10 is level 3, and if level 3 has no pattern the
    // loop falls back to 2. The gear level must not be zero, and there must be at least one
    // pattern.
    int level = std::clamp(experience / weapon.gearLevel, 1, static_cast<int>(weapon.hitPatterns.size()));
    while (level > 1 && !weapon.hitPatterns[level - 1]) {
        --level;
    }
    return level;
}

double fusionProgress(const InventoryItem& weapon, int experience) {
    return experience / (weapon.gearLevel * static_cast<double>(weapon.hitPatterns.size()));
}

bool fuseItems(PlayerInfo& player, Raider raider, const ItemPlaces& places, const Tuning& tuning) {
    InventoryItem& weapon = player.inventory.equipped[GearType::weapon][raider];
    const int levelBefore = fusionLevelWithPattern(weapon, weapon.experience);
    weapon.experience = addFusionExperience(weapon.experience, places, player, tuning);
    const int levelAfter = fusionLevelWithPattern(weapon, weapon.experience);

    const HitPatternEntry& entry = weapon.hitPatterns[levelAfter - 1].value();
    weapon.hitPattern = entry.hitPattern;
    weapon.damage = entry.damage;
    weapon.dmgBase = entry.dmgBase;
    // Only now, because the experience above is read from the items at these places.
    discardItems(player, places);
    applyWornGear(player, tuning);
    return levelAfter > levelBefore;
}

}  // namespace model
