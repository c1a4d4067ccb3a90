// The short list of dungeons that the player record caches of each kind: filling it, and sliding it forward.
#pragma once

#include "base/log.h"
#include "model/catalogue/dungeon_catalogue.h"
#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

/// As many of the kind's first dungeons as the record caches.
[[nodiscard]] DungeonList firstDungeons(DungeonKind kind, const DungeonCatalogue& catalogue, const Tuning& tuning);

/// Replaces the three lists with the first dungeons of each kind.
void updateDungeonList(PlayerInfo& player, const DungeonCatalogue& catalogue, const Tuning& tuning,
                       const base::Log& log);

/// Drops the dungeons that `window` has left behind, statuses and all, and appends the ones that follow.
void updateDungeonList(PlayerInfo& player, const DungeonWindow& window, const DungeonCatalogue& catalogue,
                       const Tuning& tuning, const base::Log& log);

/// A fresh dungeon of that kind and number, or nothing if there is none; the lists are left as they are. Whoever puts
/// it in a list has to `renumber` that list.
[[nodiscard]] std::optional<DungeonEntry> updateDungeonList(PlayerInfo& player, DungeonKind kind, int number,
                                                            const DungeonCatalogue& catalogue, const Tuning& tuning,
                                                            const base::Log& log);

}  // namespace model
