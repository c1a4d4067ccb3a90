// What entering and winning a level write into the player record.
#pragma once

#include <optional>

#include "model/analytics.h"
#include "model/battle/battle_state.h"

namespace model {

/// Moves a level that is not yet clear, and its dungeon, on. Returns whether the level has just become clear.
bool setLevelStatus(PlayerInfo& player, const LevelId& id, ProgressStatus status);

/// Counts the try, marks the level entered and takes the measures that hints are chosen by.
void recordAttempt(PlayerInfo& player, const LevelId& id);

/// Takes one step of the guided start. Returns true for the player's very first win.
bool advanceFirstClears(Tutorials& tutorials);

struct VictoryTimes {
    /// The run's time, but at most an hour.
    Milliseconds shown{};
    std::optional<Milliseconds> previous;
    Milliseconds par{};
    /// This run plus the best times of the dungeon's other levels, once all have one.
    std::optional<Milliseconds> total;
    bool newRecord = false;
};

/// Stores the run's time if it is the level's best.
[[nodiscard]] VictoryTimes recordBestTime(PlayerInfo& player, const LevelId& id, Milliseconds runTime,
                                          const base::Log& log);

/// Nothing unless every raider has dealt real damage.
[[nodiscard]] std::optional<event::WeaponStats> summariseWeaponStats(const BattleState& battle);

}  // namespace model
