// Readers for the larger sections of a save. Each throws `JsonError` at what it cannot take.
#pragma once

#include "model/player_info.h"
#include "model/save/json_value.h"
#include "model/save/save_format.h"

namespace model {

/// Any value that reads is usable.
inline constexpr auto anyValue = [](const auto&) { return true; };
inline constexpr auto notNegative = [](const auto& value) { return value >= 0; };

/// For a field that has a new player's value: the save's value when it reads and is `usable`, and otherwise the
/// field as it is, with its key noted. An absent key keeps the field silently when `absenceIsFine`.
template <typename T, typename Read, typename Usable = decltype(anyValue)>
void readOrReset(const JsonValue& json, std::string_view key, T& field, Read read, SaveRepairs& repairs,
                 Usable usable = anyValue, bool absenceIsFine = true) {
    const std::optional<JsonValue> value = json.find(key);
    if (!value && absenceIsFine) {
        return;
    }
    try {
        if (value) {
            T candidate = std::invoke(read, *value);
            if (std::invoke(usable, candidate)) {
                field = std::move(candidate);
                return;
            }
        }
    } catch (const JsonError&) {
        // Noted below.
    }
    repairs.reset.emplace_back(key);
}

[[nodiscard]] HitPattern readHitPattern(const JsonValue& json);
/// A counter that cannot be read, or is negative, starts again from 0.
[[nodiscard]] Inventory readInventory(const JsonValue& json, SaveRepairs& repairs);
[[nodiscard]] CharacterStats readStats(const JsonValue& json);

[[nodiscard]] LevelId readLevelId(const JsonValue& json);
[[nodiscard]] DungeonEntry readDungeon(const JsonValue& json);

/// Only what a migration keeps: the dungeon's number, the statuses, the tries and which levels still hold a chest.
[[nodiscard]] DungeonEntry readDungeonProgress(const JsonValue& json);

[[nodiscard]] DungeonTimes readDungeonTimes(const JsonValue& json);

}  // namespace model
