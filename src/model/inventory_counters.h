// The two operations through which every count of the inventory changes.
#pragma once

#include <optional>

#include "base/log.h"
#include "model/player_info.h"

namespace model {

/// A recipe joins the end of the queue, with the quality that the level last entered gives it, and that level's kind
/// unless `recipeKind` names another.
void addItemToInventory(PlayerInfo& player, LootDrop counter, int count = 1,
                        std::optional<DungeonKind> recipeKind = std::nullopt);

/// Recipes leave oldest first. Taking more than is held leaves 0 and is only logged: check the balance first.
void removeItemFromInventory(PlayerInfo& player, LootDrop counter, int count, const base::Log& log);

}  // namespace model
