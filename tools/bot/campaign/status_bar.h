// The party's figures at the foot of the menu screens.
#pragma once

#include "bot/play/hands.h"

namespace bot {

[[nodiscard]] std::optional<int> partyGearLevel(const Screen& screen);

/// Stays away until the meter holds this much. False if it does already.
bool waitForStamina(Hands& hands, const Screen& screen, int cost);

}  // namespace bot
