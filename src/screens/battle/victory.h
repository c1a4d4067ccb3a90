// The end of a won level: the banner, the times against par, and the leaderboard.
#pragma once

#include "kit/popup_parts.h"
#include "screens/battle/views.h"

namespace battle {

/// Records the first-clear flags and the best time, without saving. Returns the OK button, for the caller to take over.
[[nodiscard]] Ref<kit::OneWordButton> showVictory(const Context& context, const Views& views, Millis playTime);

}  // namespace battle
