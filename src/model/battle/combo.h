// The chain of quick taps, and the extra hits that it releases when it breaks.
#pragma once

#include <optional>
#include <vector>

#include "model/battle/battle_state.h"

namespace model {

struct ComboProgress {
    /// When set, the chain runs on and `comboAttack` is due this long from now.
    std::optional<BattleTime> window;
    /// The step, from 1, that this tap has reached.
    std::optional<int> step;
};

/// For a tap whose first tile has landed.
[[nodiscard]] ComboProgress advanceCombo(BattleState& battle, Raider raider, Milliseconds now);

/// For a yellow group, which can keep a chain alive but never lengthens it.
[[nodiscard]] ComboProgress keepComboAlive(BattleState& battle, Milliseconds now);

struct ComboHit {
    int slot = 0;  ///< The step that earned it, from 1.
    Raider raider;
    double damage = 0;
};

struct ComboRelease {
    /// The raiders of all steps, fallen ones included.
    std::vector<Raider> comboSlots;
    /// False when the wave in which the chain was built is gone.
    bool foundTarget = false;
    std::vector<ComboHit> hits;
};

/// Ends the chain: each living raider who reached a step hits the target once.
[[nodiscard]] ComboRelease comboAttack(BattleState& battle);

}  // namespace model
