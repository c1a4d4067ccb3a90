// Plays the game in a window, in real time.
#pragma once

#include "app/options.h"

namespace app {

/// Returns when the player closes the game.
void play(const Options& options);

}  // namespace app
