// Popups and tutorial steps, which any screen can put in a player's way.
#pragma once

#include "bot/play/screen.h"

namespace bot {

/// Where to tap to get past a popup or a NEXT pause. An offer is declined, so nothing is ever bought.
[[nodiscard]] std::optional<Vec2> answerToPopup(const Screen& screen);

/// The button nearest to a tutorial's arrow, if there is an arrow and a button.
[[nodiscard]] std::optional<Vec2> buttonUnderArrow(const Screen& screen);

}  // namespace bot
