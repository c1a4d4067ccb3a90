// A piece of gear, and the stats that three of them give a raider.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/common.h"
#include "model/hit_pattern.h"
#include "model/loot.h"

namespace model {

inline constexpr int maxGearLevel = 100;

enum class GearType { weapon, armor, item };
constexpr auto enumeratorNames(GearType) {
    return base::names("weapon", "armor", "item");
}

/// One for each pair of gear type and raider, type by type.
enum class GearCategory { melee, ranged, spell, heavyArmor, lightArmor, cloak, itemRed, itemGreen, itemBlue };
constexpr auto enumeratorNames(GearCategory) {
    return base::names("melee", "ranged", "spell", "heavyArmor", "lightArmor", "cloak", "itemRed", "itemGreen",
                       "itemBlue");
}

/// The party wears one item of each category.
inline constexpr int gearSlotCount = static_cast<int>(base::enumCount<GearCategory>);

[[nodiscard]] constexpr GearCategory categoryOf(GearType type, Raider raider) {
    return static_cast<GearCategory>(static_cast<int>(type) * 3 + static_cast<int>(raider));
}
[[nodiscard]] constexpr GearType typeOf(GearCategory category) {
    return static_cast<GearType>(static_cast<int>(category) / 3);
}
[[nodiscard]] constexpr Raider raiderOf(GearCategory category) {
    return static_cast<Raider>(static_cast<int>(category) % 3);
}

/// Units by material, in the order of the loot sheet. Materials that are not needed have no entry.
using Ingredients = std::map<LootDrop, int>;

/// Travels with the item, so a saved item keeps the texts it was built with.
struct ItemNameEntry {
    std::string title;
    std::string description;
    std::string artSuffix;    ///< Follows the category's name in the icon's sheet name.
    int backgroundFrame = 0;  ///< 0: drawn at random.

    bool operator==(const ItemNameEntry&) const = default;
};

/// A weapon's entry for each fusion level; an empty one has no pattern of its own. The first is never empty.
using FusionPatterns = std::vector<std::optional<HitPatternEntry>>;

struct InventoryItem {
    std::string name;  ///< The catalogue key.
    ItemNameEntry string;
    SheetFrame foregroundImageSheetOptions;
    SheetFrame backgroundImageSheetOptions;
    Raider character = Raider::red;
    GearType type = GearType::weapon;
    bool equipped = false;
    bool crafted = false;
    int gearLevel = 1;
    Ingredients ingredients;
    int damage = 0;

    // Armour and items only.
    int health = 0;
    int armor = 0;
    int strength = 0;

    // Weapons only.
    FusionPatterns hitPatterns;
    HitPattern hitPattern;
    int dmgBase = 0;
    int experience = 0;  ///< Starts at `gearLevel`.

    bool operator==(const InventoryItem&) const = default;
};

struct CharacterStats {
    double health = 0;
    double stamina = 0;
    double armor = 0;
    double strength = 0;
    double damage = 0;
    double damageAdd = 0;
    double damageCombo = 0;
    HitPattern hitPattern;

    bool operator==(const CharacterStats&) const = default;
};

/// The best gear level that the player holds for one of the nine slots.
struct GearSlotEntry {
    bool isEquipped = true;  ///< False when an item in the backpack beats the worn one.
    GearType type = GearType::weapon;
    Raider color = Raider::red;
    int gearLevel = 1;
};

using GearSlots = std::array<GearSlotEntry, gearSlotCount>;

/// A weapon's fusion level, from 1 to the number of its `hitPatterns`.
[[nodiscard]] int fusionLevel(const InventoryItem& weapon);

}  // namespace model
