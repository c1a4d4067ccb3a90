/*
 * Checks how the changed parts of a picture are gathered into a few rectangles. addChanges()
 * weighs the items of two frames against each other and adds the boxes of those that differ to a
 * Damage, which joins them into no more rectangles than it was made for. The tests look at both
 * sides: what changed must be covered, and what lies apart from it must be left alone.
 */
#include "host/video/damage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

namespace host {
namespace {

using engine::Box;

/// Whether every whole pixel of the box lies in one of the rectangles.
bool covers(const Damage& damage, const Box& box) {
    // Tests the middle of each pixel, counted from the corner of the box, so it suits boxes with
    // whole-number edges.
    for (double y = box.top; y < box.bottom; ++y) {
        for (double x = box.left; x < box.right; ++x) {
            if (std::ranges::none_of(damage.rectangles(), [&](const Box& rectangle) {
                    return rectangle.contains({x + 0.5, y + 0.5});
                })) {
                return false;
            }
        }
    }
    return true;
}

bool touches(const Damage& damage, const Box& box) {
    return std::ranges::any_of(damage.rectangles(),
                               [&](const Box& rectangle) { return !rectangle.intersected(box).empty(); });
}

TEST(Damage, TakesInTheOldAndTheNewBoxOfEveryItemThatDiffers) {
    // Items of equal digests draw the same; the digest is the letter.
    const Box wall{0, 0, 400, 400};
    const Box there{10, 10, 30, 30};
    const Box here{300, 300, 330, 330};
    const Box elsewhere{200, 40, 240, 80};
    const Box far{100, 200, 120, 220};
    const Box over{20, 20, 50, 50};
    const auto item = [](char name, Box box) {
        return ItemTrace{.digest = static_cast<std::size_t>(name), .box = box};
    };
    // The boxes in changed must be covered; more may be, but not far.
    const struct {
        std::string change;
        std::vector<ItemTrace> before;
        std::vector<ItemTrace> after;
        std::vector<Box> changed;
    } cases[] = {
        {"nothing", {item('w', wall), item('a', there)}, {item('w', wall), item('a', there)}, {}},
        {"a move", {item('w', wall), item('a', there)}, {item('w', wall), item('b', here)}, {there, here}},
        {"an item that appears", {item('w', wall)}, {item('w', wall), item('a', here)}, {here}},
        {"an item that goes", {item('w', wall), item('a', here)}, {item('w', wall)}, {here}},
        {"a change in the middle",
         {item('w', wall), item('a', there), item('c', elsewhere)},
         {item('w', wall), item('b', here), item('c', elsewhere)},
         {there, here}},
        {"two that overlap and swap",
         {item('w', wall), item('a', there), item('c', over)},
         {item('w', wall), item('c', over), item('a', there)},
         {there.intersected(over)}},
        {"one that moves to the front of many",
         {item('w', wall), item('a', there), item('c', elsewhere), item('d', far), item('e', here)},
         {item('e', here), item('w', wall), item('a', there), item('c', elsewhere), item('d', far)},
         {here}},
    };
    for (const auto& [change, before, after, changed] : cases) {
        Damage damage(6);
        // The comparison gets an index into before and one into after. In the swap both items are
        // still there and only their order differs, so just their overlap, 20 to 30 both ways, has
        // to be covered.
        addChanges(
            before, after, [&](std::size_t i, std::size_t j) { return before[i].digest == after[j].digest; }, damage);
        for (const Box& box : changed) {
            EXPECT_TRUE(covers(damage, box)) << change;
        }
        // A single rectangle around there and here would take in far. In the last case far also
        // moves one place along the list, which must not count as a change.
        EXPECT_FALSE(touches(damage, far)) << change;
        if (changed.empty()) {
            EXPECT_THAT(damage.rectangles(), testing::IsEmpty()) << change;
        }
    }
}

TEST(Damage, MatchesOnlyWhatTheComparisonCallsTheSame) {
    // The digests agree, but the items do not.
    const std::vector<ItemTrace> before{{.digest = 1, .box = {0, 0, 10, 10}}};
    const std::vector<ItemTrace> after{{.digest = 1, .box = {50, 50, 60, 60}}};
    Damage damage(6);
    // The comparison says no, so both boxes are damage although the digests are equal.
    addChanges(
        before, after, [](std::size_t, std::size_t) { return false; }, damage);
    EXPECT_TRUE(covers(damage, before[0].box));
    EXPECT_TRUE(covers(damage, after[0].box));
}

TEST(Damage, KeepsAFewRectanglesThatNeverOverlapAndCoverAllThatIsAddedAndTheRestTheOthers) {
    // The fixed seed gives the same boxes on each run.
    std::mt19937 random(3);
    // Gives whole numbers from 0 to most - 1.
    const auto upTo = [&](int most) { return static_cast<double>(random() % most); };
    Damage damage(4);
    std::vector<Box> added;
    for (int index = 0; index < 60; ++index) {
        // Corners off the pixel grid show whether edges are moved outwards to whole pixels.
        const engine::Vec2 corner{upTo(500) + 0.3, upTo(900) + 0.6};
        added.push_back(Box::at(corner, {upTo(80) + 1, upTo(80) + 1}));
        damage.add(added.back());
    }
    const std::vector<Box>& rectangles = damage.rectangles();
    EXPECT_LE(rectangles.size(), 4U);
    for (std::size_t a = 0; a < rectangles.size(); ++a) {
        EXPECT_EQ(rectangles[a].left, std::floor(rectangles[a].left));
        for (std::size_t b = a + 1; b < rectangles.size(); ++b) {
            EXPECT_TRUE(rectangles[a].intersected(rectangles[b]).empty());
        }
    }
    for (const Box& box : added) {
        EXPECT_TRUE(std::ranges::any_of(rectangles, [&](const Box& rectangle) {
            // Both corners must lie in the same rectangle; a box split between two would not pass.
            return rectangle.contains(box.topLeft()) && rectangle.contains({box.right, box.bottom});
        }));
    }

    const Box whole{0, 0, 540, 960};
    std::vector<Box> tiles = damage.rest(whole);
    tiles.insert(tiles.end(), rectangles.begin(), rectangles.end());
    double area = 0;
    for (std::size_t a = 0; a < tiles.size(); ++a) {
        // Boxes may reach past the whole, up to 579.3 across, so only the part inside it counts.
        area += tiles[a].intersected(whole).width() * tiles[a].intersected(whole).height();
        for (std::size_t b = a + 1; b < tiles.size(); ++b) {
            EXPECT_TRUE(tiles[a].intersected(tiles[b]).empty());
        }
    }
    // As no two tiles overlap, an equal area, 540 * 960 = 518400, means that they fill the whole
    // without a gap.
    EXPECT_EQ(area, whole.width() * whole.height());
}

TEST(Damage, LeavesRectanglesFarApartApartAndJoinsThoseClose) {
    Damage damage(6);
    damage.add({0, 0, 100, 100});
    damage.add({400, 600, 500, 700});
    EXPECT_EQ(damage.rectangles().size(), 2U);
    EXPECT_EQ(damage.area(), 20000);
    // One column of pixels parts this box from the first, so joining the two takes in only 100
    // pixels more.
    damage.add({101, 0, 200, 100});
    EXPECT_THAT(damage.rectangles(), testing::Contains(Box{0, 0, 200, 100}));
}

}  // namespace
}  // namespace host
