// What the twelve tile effects do when laid, at each new row, beside a cleared group and under a tap.
#pragma once

#include <optional>
#include <vector>

#include "model/battle/battle_state.h"
#include "model/battle/strikes.h"

namespace model {

/// The cell must hold a plain tile. A blind tile keeps its effect only until its special attack has been laid.
void applyTileEffect(BattleState& battle, Cell cell, const ActiveSpecial& special);

/// Clears, or for ice counts down, the effects that touch a group just cleared.
void updateAdjacentEffects(TileGrid& tileGrid, const TileGroup& cleared);

struct EffectsPass {
    /// Climbing marks and wandering slime.
    std::vector<EffectSlide> slides;
    /// The new tiles that have taken the place of shuffled ones.
    std::vector<TileId> recoloured;
    /// The holes that bombs leave stay until a push or gravity closes them.
    Volley blast;
};

/// Every effect's turn, once for each new row.
[[nodiscard]] EffectsPass updateTileEffects(BattleState& battle);

/// A tap on a push or finger tile.
struct EffectTap {
    enum class Kind { pushBlocked, pushMoved, pushRemoved, fingerPressed, fingerDestroyed };

    Kind kind;
    /// The tile that was tapped, or the one that a push effect has moved to.
    TileId tile = 0;
    /// -1 when a push tile is headed for the left edge, 1 for the right.
    int side = 0;
};

/// Nothing for any other cell. A destroyed finger tile leaves a hole for the caller to close.
[[nodiscard]] std::optional<EffectTap> tapEffectTile(BattleState& battle, Cell cell);

/// The taps that the push or finger tile in this cell still needs.
[[nodiscard]] int tapsNeeded(const TileEffect& effect, Cell cell);

}  // namespace model
