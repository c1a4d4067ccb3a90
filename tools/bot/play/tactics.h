// What to do next in a battle. These are a practised player's rules of thumb; nothing here plans a move ahead.
#pragma once

#include "base/random.h"
#include "bot/play/battle_sight.h"

namespace bot {

/// A raider whom a tap on the portrait would bring back without endangering the others.
[[nodiscard]] std::optional<Vec2> raiderToRevive(const BattleSight& sight);

/// The monster to kill first.
[[nodiscard]] std::optional<Vec2> worstMonster(const BattleSight& sight);

/// A tile of the most useful group or, failing that, a tile that gives way to taps.
[[nodiscard]] std::optional<model::Cell> tileToTap(const BattleSight& sight);

/// A grey tile that might belong to a group.
[[nodiscard]] std::optional<model::Cell> blindGuess(const BattleSight& sight, base::Random& whim);

/// Whether the board is low enough to call up a row early.
[[nodiscard]] bool hasRoomForRow(const BattleSight& sight);

}  // namespace bot
