// Checks of the player record's invariants. Each gives a sentence on the first fault it finds, or nothing.
#pragma once

#include <optional>
#include <string>

#include "model/player_info.h"

namespace model {

/// The most backpack slots that every player has; more would keep the backpack from opening.
inline constexpr int maxInventorySlotsBase = 1'000;

/// Whether a gear item holds what the rules need of it: a level in range, no negative stat, a first hit pattern.
[[nodiscard]] std::optional<std::string> findUnusableItem(const InventoryItem& item);

/// Whether a cached dungeon at this list position (from 1) can be played: numbered levels, each with a row tick, a
/// cost that is not negative and a wave of monsters before its chests.
[[nodiscard]] std::optional<std::string> findUnplayableDungeon(DungeonKind kind, const DungeonEntry& entry,
                                                               int position);

/// What the rules cannot work without: every slot filled with fitting gear, numbered levels, counts that
/// are not negative and positive divisors. A save that fails this is not played.
[[nodiscard]] std::optional<std::string> findUnusablePart(const PlayerInfo& player);

/// The same for only what a migration keeps: gear, counts, hint histories and the order of the dungeons.
[[nodiscard]] std::optional<std::string> findUnusableBelongings(const PlayerInfo& player);

/// `findUnusablePart`, and then that the values which follow from others are up to date. A stale sum is a bug worth
/// failing a test for, but no reason to take a save from its player.
[[nodiscard]] std::optional<std::string> findBrokenInvariant(const PlayerInfo& player);

}  // namespace model
