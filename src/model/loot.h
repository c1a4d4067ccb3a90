// What levels pay out: drops, and the chests and bags that hold them.
#pragma once

#include <array>
#include <variant>

#include "model/common.h"
#include "model/target_look.h"

namespace model {

/// `numberOf` gives the drop code, which is also the frame on the loot sheet. From `platinum` on, each is a counter
/// of the inventory.
enum class LootDrop { bag, none, platinum, recipe, gold, string, pelt, bone, cloth, iron, wood, rock };
constexpr auto enumeratorNames(LootDrop) {
    return base::names("bag", "none", "platinum", "recipe", "gold", "string", "pelt", "bone", "cloth", "iron", "wood",
                       "rock");
}

inline constexpr std::array materials{LootDrop::string, LootDrop::pelt, LootDrop::bone, LootDrop::cloth,
                                      LootDrop::iron,   LootDrop::wood, LootDrop::rock};

[[nodiscard]] constexpr bool isMaterial(LootDrop drop) {
    return drop >= LootDrop::string;
}
[[nodiscard]] constexpr bool isCounter(LootDrop drop) {
    return drop >= LootDrop::platinum;
}

enum class ChestTier { platinum, gold, bronze };
constexpr auto enumeratorNames(ChestTier) {
    return base::names("platinum", "gold", "bronze");
}

struct Chest {
    ChestTier tier = ChestTier::bronze;
    bool locked = false;  ///< Changes the picture only.
    TargetLook look;

    bool operator==(const Chest&) const = default;
};

struct LootBag {
    double quality = 0;  ///< 0 is an empty bag.

    bool operator==(const LootBag&) const = default;
};

/// Its contents are rolled when the loot is laid out, not when it is won.
using LootContainer = std::variant<Chest, LootBag>;

}  // namespace model
