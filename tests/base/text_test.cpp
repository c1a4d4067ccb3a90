/*
 * Checks how numbers are printed and padded, and how text is shortened and wrapped to a limit.
 * Lengths count characters, not bytes, and a text that cannot be wrapped comes back unchanged with
 * a line in the log.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/log.h"

namespace base {
namespace {

TEST(Text, NumbersPrintPlainlyAndPadWithZeros) {
    EXPECT_EQ(numberText(3.0), "3");
    EXPECT_EQ(numberText(-0.0), "0");
    // The sum is 0.30000000000000004 as a double, and the tail must not be printed.
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    const struct {
        double number;
        int digits;
        Side padding;
        std::string_view text;
    } padded[] = {
        {7, 3, Side::left, "007"},    {0, 3, Side::left, "000"},     {42, 3, Side::left, "042"},
        {123, 3, Side::left, "123"},  {1234, 3, Side::left, "1234"}, {10, 2, Side::left, "10"},
        {9, 2, Side::left, "09"},     {5, 3, Side::right, "500"},    {50, 3, Side::right, "500"},
        {500, 3, Side::right, "500"},
    };
    for (const auto& row : padded) {
        // The padding names the side where zeros go: 5 becomes "500" on the right. A number that
        // is already long enough is left whole.
        EXPECT_EQ(makeNumberXDigits(row.number, row.digits, row.padding), row.text) << row.number;
    }
    EXPECT_EQ(numberOfCharacterBasedIndent("123", Side::right), -14);
    EXPECT_EQ(numberOfCharacterBasedIndent("7"), 0);
}

TEST(Text, ShorteningPrefersBlanksAndNeverSplitsACharacter) {
    EXPECT_EQ(shortenText("The quick brown fox", 11), "The");
    EXPECT_EQ(shortenText("Hello there friend", 11), "Hello there");
    EXPECT_EQ(shortenText("  fits", 11), "  fits");
    // Leading blanks are dropped before the cut, so eleven letters of the word remain.
    EXPECT_EQ(shortenText("   Barrowwights", 11), "Barrowwight");
    // Six characters, but eight bytes in UTF-8.
    EXPECT_EQ(shortenText("Åsa-Märta", 6), "Åsa-Mä");
}

TEST(Text, WrappingKeepsJoinedLinesBelowTheMaximum) {
    EXPECT_EQ(addLineBreaksInTextString("one two three\nfour  five six", 10), "one two\nthree\nfour five\nsix");
    EXPECT_EQ(addLineBreaksInTextString("one two three four five six", 10), "one two\nthree\nfour five\nsix");
    // Joined, the words make exactly 10 characters, and a line has to stay below that.
    EXPECT_EQ(addLineBreaksInTextString("aaaa bbbbb", 10), "aaaa\nbbbbb");
    EXPECT_EQ(addLineBreaksInTextString("one two three", 10, {.indent = true}), " one two\n three");
    EXPECT_EQ(addLineBreaksInTextString("", 10, {.indent = true}), " ");
}

TEST(Text, AWordThatCannotFitLeavesTheTextAloneAndIsLogged) {
    int lines = 0;
    const Log log([&](std::string_view) { ++lines; });
    // "barrow" has 6 characters, not fewer than 6, so even the double blank stays and no indent is
    // added.
    EXPECT_EQ(addLineBreaksInTextString("a  barrow", 6, {.indent = true, .log = &log}), "a  barrow");
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace base
