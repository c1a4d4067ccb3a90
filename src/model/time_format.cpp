/*
 * Turns durations into clock texts. `formatScoreToTime` adds milliseconds to what `formatTime`
 * returns, then restyles the finished text by spacing its colons or dropping leading zero groups.
 */
#include "model/time_format.h"

#include <fmt/core.h>

#include "base/text.h"

namespace model {
namespace {

constexpr std::string_view zeroTime = "00:00:00";

std::string withSpacedColons(std::string_view text) {
    std::string spaced;
    for (const char character : text) {
        if (character == ':') {
            spaced += " : ";
        } else {
            spaced += character;
        }
    }
    return spaced;
}

std::string_view withoutLeadingZeroGroups(std::string_view text) {
    // "00:00:07.250" becomes "07.250": the seconds stay because a dot follows them, not a colon.
    constexpr std::string_view zeroGroup = "00:";
    while (text.starts_with(zeroGroup)) {
        text.remove_prefix(zeroGroup.size());
    }
    return text;
}

// Cuts and does not round: "12.345" becomes "12.34", and "1234.5" is cut to "1234." and loses its
// dot.
std::string cutSeconds(Milliseconds time) {
    constexpr std::size_t longest = 5;
    std::string text = base::numberText(std::chrono::duration<double>(time).count()).substr(0, longest);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

HoursMinutesSeconds secondsToHoursMinutesSeconds(Seconds time) {
    const auto total = time.count();
    return {
        .hours = total / 3600, .minutes = static_cast<int>(total / 60 % 60), .seconds = static_cast<int>(total % 60)};
}

std::string formatTime(Seconds time, bool compact) {
    // Zero and negative times get the full form even when `compact` is set.
    if (time <= Seconds::zero()) {
        return std::string(zeroTime);
    }
    const auto [hours, minutes, seconds] = secondsToHoursMinutesSeconds(time);
    if (compact && hours == 0) {
        return fmt::format("{:02}:{:02}", minutes, seconds);
    }
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

std::string formatScoreToTime(Milliseconds time, ScoreFormat format) {
    time = std::chrono::abs(time);
    if (format == ScoreFormat::roundedOff) {
        return cutSeconds(time);
    }
    // Rounding down leaves 0 to 999 milliseconds for the three digits. 5250 ms gives
    // "00:00:05.250" with `noSpaces`, "00 : 05.250" with `spaced` and "05.250" with
    // `spacesLessZeros`.
    const auto seconds = std::chrono::floor<Seconds>(time);
    const std::string text =
        fmt::format("{}.{:03}", formatTime(seconds, format == ScoreFormat::spaced), (time - seconds).count());
    if (format == ScoreFormat::noSpaces) {
        return text;
    }
    return withSpacedColons(format == ScoreFormat::spacesLessZeros ? withoutLeadingZeroGroups(text) : text);
}

}  // namespace model
