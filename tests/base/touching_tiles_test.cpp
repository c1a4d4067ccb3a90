/*
 * Checks the search for regions of equal neighbouring tiles in a small grid, including the order
 * in which their cells are listed.
 */
#include "base/touching_tiles.h"

#include <gtest/gtest.h>

#include <string>

namespace base {
namespace {

// Cells are {row, column}, counted from 1. Diagonal neighbours do not touch, so {2, 4} and {1, 5}
// form separate groups.
const std::vector<std::string> grid{
    "pp..p",
    ".p.p.",
    ".pp..",
};

TEST(TouchingTiles, FindsWholeRegionsInTheOrderOfThePasses) {
    const std::vector<TileGroup> expected{{{3, 3}, {3, 2}, {2, 2}, {1, 2}, {1, 1}}, {{2, 4}}, {{1, 5}}};
    // {1, 1} already belongs to the first group, so it starts no second one.
    EXPECT_EQ(findGroupsOfTouchingTiles({{3, 3}, {1, 1}, {2, 4}, {1, 5}}, grid), expected);
    EXPECT_TRUE(findGroupsOfTouchingTiles({}, grid).empty());
}

TEST(TouchingTiles, CellsAheadOfTheScanJoinInTheSamePass) {
    const TileGroup expected{{2, 2}, {3, 2}, {3, 3}, {1, 2}, {1, 1}};
    EXPECT_EQ(findTouchingTiles({2, 2}, grid), expected);
}

}  // namespace
}  // namespace base
