// Fusion: spare gear becomes a worn weapon's experience, and experience a better hit pattern.
#pragma once

#include "model/backpack/selection.h"

namespace model {

inline constexpr std::size_t fusionSlotCount = 4;

[[nodiscard]] bool canBeFused(const InventoryItem& item, const Tuning& tuning);

/// What an item is worth to a weapon, before it is rounded up.
[[nodiscard]] double fusionWorth(const InventoryItem& item, const Tuning& tuning);

/// `experience` plus the worth of each of the items, rounded up one by one.
[[nodiscard]] int addFusionExperience(int experience, const ItemPlaces& places, const PlayerInfo& player,
                                      const Tuning& tuning);

/// The highest level with a pattern of its own that the weapon has at this experience.
[[nodiscard]] int fusionLevelWithPattern(const InventoryItem& weapon, int experience);

/// The experience as a share of what the weapon's last level takes. It may pass 1.
[[nodiscard]] double fusionProgress(const InventoryItem& weapon, int experience);

/// Consumes the items, even for a weapon that has nothing left to gain. Returns whether it gained a level.
bool fuseItems(PlayerInfo& player, Raider raider, const ItemPlaces& places, const Tuning& tuning);

}  // namespace model
