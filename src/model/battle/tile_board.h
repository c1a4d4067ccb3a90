// The rising of the rows: the indicators that announce one, the push and all that follows it.
#pragma once

#include <vector>

#include "model/battle/battle_state.h"
#include "model/battle/special_attacks.h"
#include "model/battle/strikes.h"
#include "model/battle/tile_effects.h"

namespace model {

[[nodiscard]] bool isNextRowReady(const TileBoard& tileBoard);

/// Draws the colour of the next free column of the coming row.
ColorCode addIndicator(BattleState& battle);

/// Raises each column below its lowest hole by one cell. Tiles pushed out of the top row come back as strikes.
[[nodiscard]] Volley pushRowsUp(BattleState& battle);

struct NewRow {
    Volley overflow;
    std::vector<SpeedNotice> speedNotices;
    EffectsPass effects;
};

/// Pushes, fills the bottom row with the announced colours, and lets the monsters and the effect tiles act.
[[nodiscard]] NewRow bringNewRow(BattleState& battle);

/// The time for a fall of `rows` rows, which shortens when the next push is near.
[[nodiscard]] BattleTime fallTime(const TileBoard& tileBoard, int rows, BattleTime untilNextTick);

}  // namespace model
