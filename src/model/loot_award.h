// What a won level pays into the player record.
#pragma once

#include <vector>

#include "base/random.h"
#include "model/analytics.h"

namespace model {

/// A container and what is in it. A chest's recipes come first.
struct RolledContainer {
    LootContainer container;
    std::vector<LootDrop> contents;
};

[[nodiscard]] std::vector<RolledContainer> rollLoot(const std::vector<LootContainer>& loot, const Tuning& tuning,
                                                    base::Random& random);

[[nodiscard]] bool holdsRecipe(const std::vector<RolledContainer>& loot);

/// Adds every drop to the inventory, and takes the chests out of the level so that a replay has none. Where a save
/// lists the dungeon twice, its last entry is the one that loses them.
void awardLoot(PlayerInfo& player, const LevelId& won, const std::vector<RolledContainer>& loot);

/// "won" for the win that made the level clear, else "repeat". The level's best time has to be stored by now.
[[nodiscard]] AnalyticsEvent winEvent(const PlayerInfo& player, const LevelId& won, bool justCleared, int tries);

}  // namespace model
