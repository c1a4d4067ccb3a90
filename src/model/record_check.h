// Checks of the player record's invariants. Each gives a sentence on the first fault it finds, or nothing.
#pragma once

#include <optional>
#include <string>

#include "model/player_info.h"

namespace model {

/// What the rules and screens cannot work without: every slot filled with fitting gear, numbered levels, counts that
/// are not negative and positive divisors. A save that fails this is not played.
[[nodiscard]] std::optional<std::string> findUnusablePart(const PlayerInfo& player);

/// Whether the raiders' stats, the gear level and the stamina meter hold values that some worn gear gives.
[[nodiscard]] bool hasUsableStats(const PlayerInfo& player);

/// The same for only what a migration keeps: gear, counts, hint histories and the order of the dungeons.
[[nodiscard]] std::optional<std::string> findUnusableBelongings(const PlayerInfo& player);

/// `findUnusablePart`, and then that the values which follow from others are up to date. A stale sum is a bug worth
/// failing a test for, but no reason to take a save from its player.
[[nodiscard]] std::optional<std::string> findBrokenInvariant(const PlayerInfo& player);

}  // namespace model
