/*
 * Credits stamina for elapsed time and words the meter. The status bar calls the three in turn
 * each tick: catch up, text, refill; so the text shows the value before that tick's refill.
 */
#include "kit/stamina.h"

#include <fmt/core.h>

#include <algorithm>

#include "kit/texts.h"
#include "model/formulas.h"
#include "model/player_info.h"
#include "model/time_format.h"
#include "model/tuning.h"

namespace kit {

void catchUpStamina(model::PlayerInfo& player, model::WallTime now) {
    const std::int64_t gap = (now - player.staminaTimeStamp).count();
    if (gap > 1) {
        // The sum is capped in 64 bits before the cast, so a long absence cannot overflow: 70 of
        // 100 after 40 seconds gives min(110, 100) = 100.
        player.stamina = static_cast<int>(std::min<std::int64_t>(player.stamina + gap, player.staminaMax));
    }
    player.staminaTimeStamp = now;
}

void refillStamina(model::PlayerInfo& player, const model::Tuning& tuning) {
    if (player.stamina < player.staminaMax) {
        player.stamina += tuning.inputVars.staminaRefillRate;
    }
}

std::string updateStaminaText(int stamina, int staminaMax, const model::Tuning& tuning, const Texts& texts) {
    std::string text = fmt::format("{} / {}", model::shownStamina(std::min(stamina, staminaMax), tuning),
                                   model::shownStamina(staminaMax, tuning));
    if (stamina >= staminaMax) {
        return text;
    }

    // 3600 missing units give 1, 0, 0: the zero minutes are left out, the seconds are written even
    // when zero.
    const auto [hours, minutes, seconds] = model::secondsToHoursMinutesSeconds(model::Seconds(staminaMax - stamina));
    text += texts["staminaIn"];
    if (hours > 0) {
        text += fmt::format("{}{} ", hours, texts["staminaHours"]);
    }
    if (minutes > 0) {
        text += fmt::format("{}{} ", minutes, texts["staminaMinutes"]);
    }
    return text + fmt::format("{}{}", seconds, texts["staminaSeconds"]);
}

}  // namespace kit
