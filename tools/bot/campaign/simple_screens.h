// The screens that need a button pressed and little thought. Each function makes one move, or says that it found none.
#pragma once

#include "bot/campaign/plan.h"
#include "bot/play/hands.h"

namespace bot {

/// Answers a popup or, while a tutorial holds the screen, follows its arrow.
bool followPrompt(Hands& hands, const Screen& screen);

bool playTitle(Hands& hands, const Screen& screen);
bool playMainMenu(Hands& hands, const Screen& screen, const Plan& plan);
bool playLootDrop(Hands& hands, const Screen& screen, Plan& plan);

/// For a screen with nothing to do on it, such as the shop.
bool leave(Hands& hands, const Screen& screen);

}  // namespace bot
