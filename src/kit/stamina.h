// Stamina coming back with time, and the text of its meter. One stored unit is one second.
#pragma once

#include <string>

#include "model/common.h"

namespace model {
struct PlayerInfo;
struct Tuning;
}  // namespace model

namespace kit {

class Texts;

/// Credits the time since the last call, up to the maximum, unless it is a second or less: that is the tick's.
void catchUpStamina(model::PlayerInfo& player, model::WallTime now);

/// What one tick of the status bar adds to a meter that is not full.
void refillStamina(model::PlayerInfo& player, const model::Tuning& tuning);

/// "80 / 100 Full in 1m 40s", or "100 / 100" when the meter is full or more.
[[nodiscard]] std::string updateStaminaText(int stamina, int staminaMax, const model::Tuning& tuning,
                                            const Texts& texts);

}  // namespace kit
