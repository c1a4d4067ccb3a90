// What the living monsters do to each new row, and the speed of the board.
#pragma once

#include <vector>

#include "model/battle/battle_state.h"

namespace model {

/// A speed or slow special has acted, whether or not the speed could still change.
struct SpeedNotice {
    SpecialEffect effect;
    int owner = 0;
};

/// Lays the effect tiles that are due at this push of the wave on the bottom row, and changes the speed.
[[nodiscard]] std::vector<SpeedNotice> spawnSpecialAttacks(BattleState& battle, int pushCount);

/// Adds milliseconds to the row tick, within the tuning's limits, or resets it.
void changeGameSpeed(BattleState& battle, const AttackPower& power);

/// Sets the row tick, and the tiles' move time with it.
void setGameSpeed(BattleState& battle, Milliseconds gameSpeed);

}  // namespace model
