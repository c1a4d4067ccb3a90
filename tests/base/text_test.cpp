#include "base/text.h"

#include <gtest/gtest.h>

#include "base/log.h"

namespace base {
namespace {

TEST(Text, NumbersPrintPlainlyAndPadWithZeros) {
    EXPECT_EQ(numberText(3.0), "3");
    EXPECT_EQ(numberText(-0.0), "0");
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(makeNumberXDigits(0, 3), "000");
    EXPECT_EQ(makeNumberXDigits(42, 3), "042");
    EXPECT_EQ(makeNumberXDigits(10, 2), "10");
    EXPECT_EQ(makeNumberXDigits(1234, 3), "1234");
    EXPECT_EQ(makeNumberXDigits(50, 3, Side::right), "500");
    EXPECT_EQ(numberOfCharacterBasedIndent("123", Side::right), -14);
}

TEST(Text, ShorteningPrefersBlanksAndNeverSplitsACharacter) {
    EXPECT_EQ(shortenText("The quick brown fox", 11), "The");
    EXPECT_EQ(shortenText("Hello there friend", 11), "Hello there");
    EXPECT_EQ(shortenText("  fits", 11), "  fits");
    EXPECT_EQ(shortenText("   Barrowwights", 11), "Barrowwight");
    EXPECT_EQ(shortenText("Åsa-Märta", 6), "Åsa-Mä");
}

TEST(Text, WrappingKeepsJoinedLinesBelowTheMaximum) {
    EXPECT_EQ(addLineBreaksInTextString("one two three\nfour  five six", 10), "one two\nthree\nfour five\nsix");
    EXPECT_EQ(addLineBreaksInTextString("aaaa bbbbb", 10), "aaaa\nbbbbb");
    EXPECT_EQ(addLineBreaksInTextString("one two three", 10, {.indent = true}), " one two\n three");
    EXPECT_EQ(addLineBreaksInTextString("", 10, {.indent = true}), " ");
}

TEST(Text, AWordThatCannotFitLeavesTheTextAloneAndIsLogged) {
    int lines = 0;
    const Log log([&](std::string_view) { ++lines; });
    EXPECT_EQ(addLineBreaksInTextString("a  barrow", 6, {.indent = true, .log = &log}), "a  barrow");
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace base
