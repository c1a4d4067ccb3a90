// What the debug panel does to the player record. Nothing here saves or draws.
#pragma once

#include <optional>

#include "model/player_setup.h"

namespace title {

/// A new record that counts the tuning's `setDungeonsComplete` dungeons as done.
[[nodiscard]] model::PlayerInfo buildResetPlayer(const model::NewRecordOptions& options,
                                                 const model::Catalogues& catalogues, const model::Tuning& tuning,
                                                 const base::Log& log);

/// Marks the first-play and backpack lessons done while the very first is pending, and otherwise pending again.
void toggleTutorials(model::Tutorials& tutorials);

/// Puts new gear of that level into all nine slots, and brings the stats up to date.
void equipAllSlots(model::PlayerInfo& player, int gearLevel, const model::Catalogues& catalogues,
                   const model::Tuning& tuning);

/// Off, on, powered up, and off again.
void cycleTestWeapons(model::PlayerInfo& player, model::Tuning& tuning);

/// Stocks the backpack and dresses the raiders in a mix of gear around `gearLevel`.
void stockDemoInventory(model::PlayerInfo& player, int gearLevel, const model::Catalogues& catalogues,
                        const model::Tuning& tuning);

/// The first normal level still to be won in the first dungeon that is not clear.
[[nodiscard]] std::optional<model::LevelId> nextNormalLevel(const model::PlayerInfo& player);

/// Clears that level, at its par time, and its whole dungeon with it.
void clearDungeonAt(model::PlayerInfo& player, const model::LevelId& id);

}  // namespace title
