// The player's tap on the board: the stamina it costs and the attack of the group under the finger.
#pragma once

#include <optional>
#include <vector>

#include "model/battle/battle_state.h"
#include "model/battle/combo.h"
#include "model/battle/tile_effects.h"

namespace model {

/// Marks `hits` of a group's `tiles`: the first, the last, and the rest evenly between.
[[nodiscard]] std::vector<bool> spreadHits(int tiles, int hits);

/// The part that one tile of a cleared group has played.
struct TileOutcome {
    /// A miss is a hit that the raider was too tired, or too dead, to make. Of a yellow group the first tile "hits".
    enum class Kind { noHit, hit, miss };

    Cell cell;
    Kind kind = Kind::noHit;
    double damage = 0;
};

struct GroupAttack {
    ColorCode color = ColorCode::none;
    /// In the group's order, the tapped tile first.
    std::vector<TileOutcome> tiles;
    ComboProgress combo;
};

struct BoardTap {
    Cell cell;
    /// The neighbour to try when the cell itself is of no use, if the finger was near enough to one.
    std::optional<Cell> fallback;
    Milliseconds time{};
};

struct TapResult {
    std::vector<EffectTap> effectTaps;
    /// Absent unless a group was large enough.
    std::optional<GroupAttack> attack;
    /// The player keeps wearing the raiders out on groups that are too small.
    bool showStaminaReminder = false;
};

/// Leaves the board closed and dropped.
[[nodiscard]] TapResult handleBoardTap(BattleState& battle, const BoardTap& tap);

[[nodiscard]] bool isValidGroup(const BattleState& battle, const TileGroup& group);

}  // namespace model
