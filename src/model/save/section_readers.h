// Readers for the larger sections of a save. Each throws `JsonError` at what it cannot take.
#pragma once

#include <algorithm>
#include <cmath>

#include "model/player_info.h"
#include "model/save/json_value.h"
#include "model/save/save_format.h"

namespace model {

/// Any value that reads is usable.
inline constexpr auto anyValue = [](const auto&) { return true; };

/// A reader of whole numbers that brings any number to the nearest one from `low` to `high`; only what is not a
/// number throws.
[[nodiscard]] inline auto wholeNumberIn(double low, double high) {
    return [low, high](const JsonValue& json) {
        return static_cast<int>(std::llround(std::clamp(json.asNumber(HUGE_VAL), low, high)));
    };
}
inline const auto count = wholeNumberIn(0, maxCount);

/// Runs `read`, and notes why when it throws. True when it did not.
template <typename Read>
bool attempt(SaveReading& reading, Read read) {
    try {
        read();
        return true;
    } catch (const JsonError& error) {
        reading.reasons.emplace_back(error.what());
        return false;
    }
}

/// For a field that has a new player's value: the save's value when it reads and is `usable`, and otherwise the
/// field as it is, with the reason noted. An absent key keeps the field.
template <typename T, typename Read, typename Usable = decltype(anyValue)>
void readOrReset(const JsonValue& json, std::string_view key, T& field, Read read, SaveReading& reading,
                 Usable usable = anyValue) {
    attempt(reading, [&] {
        if (const std::optional<JsonValue> value = json.find(key)) {
            T candidate = std::invoke(read, *value);
            if (!std::invoke(usable, candidate)) {
                value->fail("is not usable");
            }
            field = std::move(candidate);
        }
    });
}

[[nodiscard]] HitPattern readHitPattern(const JsonValue& json);
/// Entry by entry: a counter is brought into range, an item or recipe that cannot be read is left out, and a worn
/// slot that cannot be read is left empty (an item without a name) for the loader to fill.
[[nodiscard]] Inventory readInventory(const JsonValue& json, SaveReading& reading);

[[nodiscard]] LevelId readLevelId(const JsonValue& json);
[[nodiscard]] DungeonEntry readDungeon(const JsonValue& json);

/// A cached list of the current format. A dungeon that cannot be played keeps what of its progress reads, and is
/// noted for building again; one whose number cannot be read is left out.
[[nodiscard]] DungeonList readDungeonList(const JsonValue& json, DungeonKind kind, SaveReading& reading);

/// An entry that cannot be read is left out.
[[nodiscard]] DungeonTimes readDungeonTimes(const JsonValue& json, SaveReading& reading);

}  // namespace model
