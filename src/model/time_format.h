// Countdowns and level times as text.
#pragma once

#include <string>

#include "model/common.h"

namespace model {

struct HoursMinutesSeconds {
    long long hours = 0;
    int minutes = 0;
    int seconds = 0;
};

[[nodiscard]] HoursMinutesSeconds secondsToHoursMinutesSeconds(Seconds time);

/// "01:02:05". Compact leaves out zero hours, except that a time of 0 or less is always "00:00:00".
[[nodiscard]] std::string formatTime(Seconds time, bool compact = false);

enum class ScoreFormat {
    spaced,           ///< "00 : 05.007"
    spacesLessZeros,  ///< "05.007"
    noSpaces,         ///< "00:00:05.007"
    roundedOff,       ///< Seconds cut to five characters: "12.34"
};

/// Drops the sign.
[[nodiscard]] std::string formatScoreToTime(Milliseconds time, ScoreFormat format = ScoreFormat::spaced);

}  // namespace model
