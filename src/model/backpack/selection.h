// The backpack's controls by name, what the player has picked with them, and how that colours the grid.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

/// Places in `Inventory::items`, counted from 0.
using ItemPlaces = std::vector<std::size_t>;

/// A slot of the item rows. Past the last item it is empty.
struct ItemSlot {
    std::size_t place = 0;

    bool operator==(const ItemSlot&) const = default;
};

struct FusionSlot {
    std::size_t slot = 0;

    bool operator==(const FusionSlot&) const = default;
};

/// The buttons on the two panels above the grid.
enum class DescriptorAction {
    equipItem,
    craftItem,
    trashItem,
    sellItem,
    buyItem,
    fusionItem,    ///< Turns fusion mode on or off.
    fuseItems,     ///< GO.
    equippedItem,  ///< The portrait on a worn item's panel.
    closeLeft,     ///< The icon of the left panel.
    closeRight,
    openTakenOff,  ///< The gear-level panel.
};

/// Anything that can be tapped. A `LootDrop` is that counter's slot, a `Raider` a portrait of the filter bar and a
/// `GearCategory` the icon of the item worn there.
using BackpackControl = std::variant<ItemSlot, LootDrop, Raider, GearCategory, FusionSlot, DescriptorAction>;

struct BackpackSelection {
    /// Shown on the left.
    std::optional<std::size_t> item{};
    /// At most one of these two is shown on the right.
    std::optional<GearCategory> worn{};
    std::optional<LootDrop> counter{};
    std::optional<Raider> filter{};
    /// The left shows the fusion slots and the right the weapon that they feed.
    bool fusionActive = false;
    ItemPlaces slotted{};

    [[nodiscard]] bool isSlotted(std::size_t place) const;
};

enum class IconTint {
    saturated,    ///< In focus, or nothing is.
    desaturated,  ///< Another raider's, or no use for fusing.
    monotone,     ///< The focused raider's, but of another type.
};

[[nodiscard]] IconTint tintOf(const InventoryItem& item, const BackpackSelection& selection, const PlayerInfo& player,
                              const Tuning& tuning);

}  // namespace model
