// Which monster the raiders attack, and what its death takes off the board.
#pragma once

#include <vector>

#include "model/battle/battle_state.h"

namespace model {

/// Sets `currentTarget`: the chosen monster while it lives, else the living ones in turn. With nobody alive it stays.
void selectTargetMonster(BattleState& battle);

/// The player's tap on a living monster.
void chooseTarget(BattleState& battle, int slot);

/// The slot that the targeting lesson points at: the wave's first wolf, else its first monster; 0 for none.
[[nodiscard]] int monsterToPointAt(const BattleState& battle);

/// Ends the monster's special attacks and lifts its curses. Returns the cells that were cursed.
std::vector<Cell> killMonster(BattleState& battle, int slot);

}  // namespace model
