// Readers for the larger sections of a save. Each throws `JsonError` at what it cannot take.
#pragma once

#include "model/player_info.h"
#include "model/save/json_value.h"

namespace model {

[[nodiscard]] HitPattern readHitPattern(const JsonValue& json);
[[nodiscard]] Inventory readInventory(const JsonValue& json);
[[nodiscard]] CharacterStats readStats(const JsonValue& json);

[[nodiscard]] LevelId readLevelId(const JsonValue& json);
[[nodiscard]] DungeonEntry readDungeon(const JsonValue& json);

/// Only what a migration keeps: the dungeon's number, the statuses, the tries and which levels still hold a chest.
[[nodiscard]] DungeonEntry readDungeonProgress(const JsonValue& json);

[[nodiscard]] DungeonTimes readDungeonTimes(const JsonValue& json);

}  // namespace model
