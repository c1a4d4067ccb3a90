// Which lesson a battle opens with, and which waves bring one of their own.
#pragma once

#include <optional>
#include <string_view>

#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

enum class Lesson {
    attack,
    preventTiles,
    swipe,
    health,
    stamina,
    staminaReminder,
    revive,
    targetingLong,
    targetingShort,
    specialDungeonSuggestion,
    lootSuggestion,
    gearLevelHint,
    speedUpHint,

    // First encounters with a special attack.
    push,
    rock,
    finger,
    knockout,
    randomize,
    death,
    blind,
    poison,
    damage,
    ice,
    bomb,
    anger,
    slow,
    speed,
    slime,
};

/// Whether a monster spec of the waves before the level's first chest contains the word.
[[nodiscard]] bool levelHasMonster(const DungeonLevel& level, std::string_view word);

[[nodiscard]] std::optional<Lesson> chooseLevelLesson(const PlayerInfo& player, const DungeonLevel& level,
                                                      const Tuning& tuning);

/// These come on every play of their level.
[[nodiscard]] std::optional<Lesson> chooseWaveLesson(const LevelId& level, int waveIndex);

}  // namespace model
