// The dungeon lists and the locked missions.
#pragma once

#include "bot/campaign/plan.h"
#include "bot/play/hands.h"

namespace bot {

/// One move towards the newest dungeon of the kind that the plan calls for. Missions are waited for, never paid for.
bool playDungeonChoice(Hands& hands, const Screen& screen, const Plan& plan);

}  // namespace bot
