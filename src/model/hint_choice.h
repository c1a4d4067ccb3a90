// Picks the hint, if any, that the way the player has been playing calls for.
#pragma once

#include <optional>

#include "base/log.h"
#include "base/random.h"
#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

/// Runs as a level is entered: marks the lesson of at most one due hint pending, moves the last level's measures into
/// their histories and clears them. Returns the hint chosen.
std::optional<Hint> checkForHint(PlayerInfo& player, const Tuning& tuning, base::Random& random, const base::Log& log);

}  // namespace model
