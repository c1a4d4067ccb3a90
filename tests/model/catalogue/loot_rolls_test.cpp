/*
 * Checks what loot bags and chests yield, and how a chest looks, for a given quality. Odds are
 * measured by rolling many times with a fixed seed, while outcomes that leave nothing to chance
 * are compared exactly. The chest test builds on the rule that quality 8 is always gold, so its
 * result depends only on how many items are rolled.
 */
#include "model/catalogue/loot_rolls.h"

#include <gmock/gmock.h>

#include <set>

namespace model {
namespace {

TEST(LootRolls, EachQualityHasItsOdds) {
    // With seven materials, each row from quality 1 up adds to 1: quality 4 gives 1/3 + 1/12 +
    // 7/12. Qualities 2.9 and 9.9 show that a fraction is not rounded up to the next row.
    const struct {
        double quality, platinum, recipe, gold, eachMaterial;
    } cases[] = {
        {0.5, 0, 0, 0, 0},
        {1, 0, 0, 0, 1 / 7.0},
        {2.9, 0, 0, 1 / 8.0, 1 / 8.0},
        {3, 0, 1 / 9.0, 1 / 9.0, 1 / 9.0},
        {4, 0, 1 / 3.0, 1 / 12.0, 1 / 12.0},
        {5, 0, 0.3, 0.2, 1 / 14.0},
        {6, 0, 0.5, 0.5, 0},
        {7, 1 / 3.0, 1 / 3.0, 1 / 3.0, 0},
        {8, 0, 0, 1, 0},
        {9.9, 0, 1, 0, 0},
        {25, 1, 0, 0, 0},
    };
    constexpr int rolls = 20000;
    // With 20000 rolls a share of one half has a standard deviation of about 0.0035, so the
    // tolerance is more than three of them. Fewer rolls would need a wider one.
    constexpr double tolerance = 0.012;
    base::Random random(1);
    for (const auto& odds : cases) {
        SCOPED_TRACE(odds.quality);
        EnumMap<LootDrop, double> share;
        for (int roll = 0; roll < rolls; ++roll) {
            for (const LootDrop drop : getLootBagContents(odds.quality, random)) {
                share[drop] += 1.0 / rolls;
            }
        }
        EXPECT_NEAR(share[LootDrop::platinum], odds.platinum, tolerance);
        EXPECT_NEAR(share[LootDrop::recipe], odds.recipe, tolerance);
        EXPECT_NEAR(share[LootDrop::gold], odds.gold, tolerance);
        for (const LootDrop material : materials) {
            EXPECT_NEAR(share[material], odds.eachMaterial, tolerance);
        }
    }
}

TEST(LootRolls, TheBestQualitiesDrawNothing) {
    base::Random random(3);
    // The fraction is drawn from a copy, which leaves `random` where it was. If getItem() drew
    // even once below, the final comparison would see a later number.
    const double untouched = base::Random(random).fraction();
    for (const auto& [quality, drop] :
         {std::pair{8.0, LootDrop::gold}, {9.5, LootDrop::recipe}, {10.0, LootDrop::platinum}}) {
        EXPECT_EQ(getItem(quality, random), drop);
    }
    EXPECT_EQ(random.fraction(), untouched);
}

TEST(LootRolls, QualityAndLockPickTheChest) {
    // Gold runs from 4 to just under 7. The lock changes the frame but not the tier, and of these
    // rows only the locked platinum chest sits at 165.
    const struct {
        double quality;
        bool locked;
        ChestTier tier;
        int frame;
        double y;
    } cases[] = {
        {3, false, ChestTier::bronze, 5, 160},  {4, true, ChestTier::gold, 4, 160},
        {6.9, false, ChestTier::gold, 3, 160},  {7, false, ChestTier::platinum, 1, 160},
        {8, true, ChestTier::platinum, 2, 165},
    };
    for (const auto& expected : cases) {
        const Chest chest = getChest(expected.quality, expected.locked);
        EXPECT_EQ(chest.tier, expected.tier);
        EXPECT_EQ(chest.look.image.frameIndex, expected.frame);
        EXPECT_EQ(chest.look.imagePositionXY.y, expected.y);
    }
}

TEST(LootRolls, AChestCountsItsRecipesFirst) {
    Tuning tuning;
    tuning.chestVars.contents[ChestTier::gold] = {
        .numberOfItems = 1, .possibleAdditionalItems = 2, .recipes = 2, .itemQuality = 8};
    base::Random random(1);
    std::set<std::vector<LootDrop>> seen;
    for (int roll = 0; roll < 100; ++roll) {
        seen.insert(getChestContents(ChestTier::gold, tuning, random));
    }
    using enum LootDrop;
    // A chest holds 1 to 3 items, and the total limits the recipes: with one item only one of the
    // two recipes fits, and gold appears once both are in.
    EXPECT_EQ(seen, (std::set<std::vector<LootDrop>>{{recipe}, {recipe, recipe}, {recipe, recipe, gold}}));
}

}  // namespace
}  // namespace model
