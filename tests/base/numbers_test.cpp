/*
 * Pins the results of the rounding and list helpers, and of the seeded random generator. The
 * generator's tests use fixed seeds, so their counts come out the same on every run, and the
 * tolerances only judge how even the spread is.
 */
#include "base/numbers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "base/random.h"

namespace base {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Numbers, HalvesRoundUpwards) {
    EXPECT_EQ(base::round(2.5), 3);
    // Halves go towards positive infinity, not away from zero, so -2.5 gives -2.
    EXPECT_EQ(base::round(-2.5), -2);
    EXPECT_EQ(base::round(1.25, 1), 1.3);
    EXPECT_EQ(base::round(-4), -4);
    // Values beyond int are held at its limit and NaN becomes 0, where a plain cast would be
    // undefined.
    EXPECT_EQ(roundToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(roundToInt(std::nan("")), 0);
}

TEST(Numbers, ListsAreSummedReducedAndResequenced) {
    std::vector numbers{2, 5, 5, 0};
    reduceHighestValue(numbers);
    // Of two equal highest values only the first is lowered.
    EXPECT_THAT(numbers, ElementsAre(2, 4, 5, 0));
    EXPECT_EQ(averageTable(numbers), 2.75);
    EXPECT_TRUE(std::isnan(averageTable(std::vector<int>{})));
    // Keys run from 1 to 3 while the values start at 2 and wrap round to 1 after 3.
    EXPECT_THAT(resequenceTable(1, 3, 2), ElementsAre(Pair(1, 2), Pair(2, 3), Pair(3, 1)));
    EXPECT_THAT(resequenceTable(1, 4, 3), ElementsAre(Pair(1, 3), Pair(2, 4), Pair(3, 1), Pair(4, 2)));
    EXPECT_THAT(resequenceTable(1, 3, 1), ElementsAre(Pair(1, 1), Pair(2, 2), Pair(3, 3)));
}

// Ingredients and stamina costs are drawn from fixed seeds, so the sequence may never change.
TEST(Random, FollowsTheSplitMixReferenceSequence) {
    Random random(0);
    // The top 53 bits, scaled by 2^-53, give a fraction from 0 up to but not including 1.
    EXPECT_EQ(random.fraction(), (0xe220a8397b1dcdaf >> 11) * 0x1p-53);
    EXPECT_EQ(random.between(10, 109), 10 + 0x6e789e6aa1b965f4 % 100);
}

TEST(Random, RangesIncludeBothEndsEvenly) {
    Random random(1);
    std::map<int, int> seen;
    for (int draw = 0; draw < 5000; ++draw) {
        ++seen[random.between(-2, 2)];
    }
    EXPECT_EQ(seen.size(), 5U);
    for (int value = -2; value <= 2; ++value) {
        EXPECT_NEAR(seen[value], 1000, 100);
    }
    // A range whose end lies below its start yields the start.
    EXPECT_EQ(random.between(4, 3), 4);
}

TEST(Random, ShufflesReachEveryOrderEvenly) {
    Random random(2);
    std::map<std::vector<char>, int> seen;
    for (int draw = 0; draw < 6000; ++draw) {
        ++seen[random.randomizeTable<char>({'a', 'b', 'c'})];
    }
    // Three letters have six orders, so 6000 draws should give each about 1000.
    EXPECT_EQ(seen.size(), 6U);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, 1000, 100);
    }
    EXPECT_TRUE(random.generateRandomTableOrder(0).empty());
    EXPECT_THAT(random.generateRandomTableOrder(1), ElementsAre(1));
    EXPECT_TRUE(random.randomizeTable<char>({}).empty());
}

}  // namespace
}  // namespace base
