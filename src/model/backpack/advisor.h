// The backpack's idle advisor: the one most useful tap from where the player stands.
#pragma once

#include "model/backpack/selection.h"

namespace model {

/// False until the early tutorials are over.
[[nodiscard]] bool isAdvisorActive(const PlayerInfo& player);

/// The next tap on the way to unpacking, equipping, crafting, trading for an ingredient or making room, in that order
/// of preference. Nothing when none of them is called for.
[[nodiscard]] std::optional<BackpackControl> nextInstruction(const PlayerInfo& player,
                                                             const BackpackSelection& selection, const Tuning& tuning);

/// Whether the party's gear level suffices for the next normal level. Nothing when there is no such level.
[[nodiscard]] std::optional<bool> isReadyForNextDungeon(const PlayerInfo& player);

}  // namespace model
