// The list of a dungeon's levels.
#pragma once

#include "bot/campaign/plan.h"
#include "bot/play/hands.h"

namespace bot {

/// One move towards the first normal level that is not won yet, or towards the special level played least. Where the
/// party's gear falls short it notes that in the plan and goes back.
bool playLevelChoice(Hands& hands, const Screen& screen, Plan& plan);

}  // namespace bot
