// What unpacking, crafting, equipping and discarding do to the player record.
#pragma once

#include "base/random.h"
#include "model/backpack/selection.h"
#include "model/catalogue/gear_catalogue.h"

namespace base {
class Log;
}

namespace model {

inline constexpr int slotsInRow = 5;

[[nodiscard]] constexpr GearCategory categoryOf(const InventoryItem& item) {
    return categoryOf(item.type, item.character);
}

[[nodiscard]] InventoryItem& wornItem(PlayerInfo& player, GearCategory category);
[[nodiscard]] const InventoryItem& wornItem(const PlayerInfo& player, GearCategory category);

[[nodiscard]] bool hasFreeSlot(const PlayerInfo& player);

/// The capacity, or whole rows enough for the items when they outnumber it.
[[nodiscard]] int itemSlotCount(const PlayerInfo& player);

/// Whether nothing worn or carried for the same slot has a higher gear level.
[[nodiscard]] bool isBestGearLevel(const InventoryItem& item, const PlayerInfo& player);

/// Turns the oldest recipe into an uncrafted item at the front of the backpack. False, and no change, without a
/// recipe or a free slot.
bool unpackRecipe(PlayerInfo& player, const GearCatalogue& gear, const Tuning& tuning, base::Random& random,
                  const base::Log& log);

/// Pays the ingredients. False, and no change, if one is short or the item is crafted already.
bool craftItem(PlayerInfo& player, std::size_t place, const base::Log& log);

struct EquipResult {
    GearCategory category = GearCategory::melee;
    int gearLevelDelta = 0;
};

/// Swaps a crafted item with the one worn in its slot, which goes to the end of the backpack, and brings the party's
/// stats up to date. Nothing for an uncrafted item.
std::optional<EquipResult> equipItem(PlayerInfo& player, std::size_t place, const Tuning& tuning);

/// The other items keep their order.
void discardItems(PlayerInfo& player, ItemPlaces places);

}  // namespace model
