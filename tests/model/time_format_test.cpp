/*
 * Pins the text made from durations: formatTime for whole seconds, formatScoreToTime for
 * milliseconds in four layouts.
 */
#include "model/time_format.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using namespace std::chrono_literals;

TEST(TimeFormat, Countdowns) {
    EXPECT_EQ(formatTime(59s, true), "00:59");
    EXPECT_EQ(formatTime(61s, true), "01:01");
    // The flag drops the hours below one hour, so 61s has two groups and 3600s has three. Hours
    // are not folded into days: 90061s is 25h 1m 1s.
    EXPECT_EQ(formatTime(3600s, true), "01:00:00");
    EXPECT_EQ(formatTime(90061s), "25:01:01");
    EXPECT_EQ(formatTime(-5s, true), "00:00:00");
}

TEST(TimeFormat, LevelTimes) {
    using enum ScoreFormat;
    const struct {
        Milliseconds time;
        ScoreFormat format;
        std::string_view text;
    } cases[] = {
        {65123ms, spaced, "01 : 05.123"},
        {-5007ms, spaced, "00 : 05.007"},
        {3725500ms, spaced, "01 : 02 : 05.500"},
        {999ms, spaced, "00 : 00 : 00.999"},
        {65123ms, spacesLessZeros, "01 : 05.123"},
        {5007ms, spacesLessZeros, "05.007"},
        {0ms, spacesLessZeros, "00.000"},
        {1h + 5s, spacesLessZeros, "01 : 00 : 05.000"},
        {65123ms, noSpaces, "00:01:05.123"},
        {12345ms, roundedOff, "12.34"},
        {123456ms, roundedOff, "123.4"},
        {1234567ms, roundedOff, "1234"},
        {500ms, roundedOff, "0.5"},
        {2s, roundedOff, "2"},
    };
    // The roundedOff rows cut digits off instead of rounding: 123456ms is 123.456s and gives
    // 123.4, and 1234567ms gives 1234, not 1235.
    for (const auto& row : cases) {
        EXPECT_EQ(formatScoreToTime(row.time, row.format), row.text);
    }
}

}  // namespace
}  // namespace model
