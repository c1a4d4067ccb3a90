/*
 * Checks which recipe a player is offered: its gear level, its slot and its dependence on what the
 * player already has. The fixture sets the tuning that matters, dresses the player in level 1 gear
 * and builds one resolver around a seeded generator. Tests then change the player and draw many
 * times, looking either at the set of levels seen or at the share of cloaks.
 */
#include "model/catalogue/recipes.h"

#include <gmock/gmock.h>

#include <set>

#include "test_content.h"

namespace model {
namespace {

using testing::ElementsAre;

class Recipes : public testing::Test {
protected:
    Recipes() {
        ChestVars& vars = tuning.chestVars;
        vars.normalRecipeQualitySpread = {-1, 2};
        vars.specialRecipeQualitySpread = {0, 3};
        vars.maxNormalLootQualityAboveIdeal = 1;
        vars.maxSpecialLootQualityAboveIdeal = 3;
        vars.maxLootQualityAboveIdeal = 4;
        vars.lootGapThreshHold = 3;
        tuning.levelVars.numberOfDungeons = 55;
        // Comes last because build() reads the tuning set above.
        wearAll(1);
    }

    InventoryItem build(GearCategory category, int gearLevel) const {
        return shippedContent().gear.getInventoryItem(gearLevel, category, tuning);
    }

    // Fills the slot only; player.gearLevel stays as it was, so a test that needs it sets it
    // directly.
    void wear(GearCategory category, int gearLevel) {
        player.inventory.equipped[typeOf(category)][raiderOf(category)] = build(category, gearLevel);
    }

    void wearAll(int gearLevel) {
        for (const GearCategory category : allOf<GearCategory>) {
            wear(category, gearLevel);
        }
    }

    // Collects the distinct levels from 200 draws, so a test sees both ends of the window and not
    // just one sample.
    std::set<int> levelsDrawn(int baseQuality, RecipeSource source, const RecipeOptions& options = {}) {
        std::set<int> levels;
        for (int draw = 0; draw < 200; ++draw) {
            levels.insert(resolver.getRecipe(baseQuality, source, player, options).gearLevel);
        }
        return levels;
    }

    // With 4000 draws a share near 0.48 has a standard deviation of about 0.008, roughly a third
    // of the tolerance used below.
    double shareOfCloaks(int baseQuality, RecipeSource source, const RecipeOptions& options = {}) {
        constexpr int draws = 4000;
        double share = 0;
        for (int draw = 0; draw < draws; ++draw) {
            const InventoryItem item = resolver.getRecipe(baseQuality, source, player, options);
            share += categoryOf(item.type, item.character) == GearCategory::cloak ? 1.0 / draws : 0;
        }
        return share;
    }

    Tuning tuning;
    base::Random random{7};
    std::vector<std::string> logged;
    base::Log log{[this](std::string_view line) { logged.emplace_back(line); }};
    PlayerInfo player;
    // Declared last because members are constructed in order: the tuning, the generator and the
    // log must exist before the resolver is built from them.
    RecipeResolver resolver{shippedContent().gear, tuning, random, log};
};

TEST_F(Recipes, TheSearchPassesOverOwnedLevels) {
    const struct {
        std::vector<int> inBackpack;
        int requested;
        bool onlyHigher;
        int found;
    } cases[] = {
        {{}, 1, false, 2},   // worn gear counts, and there is no level 0
        {{5}, 5, false, 4},  // down before up
        {{4, 5}, 5, false, 6},
        {{5, 6}, 5, true, 7},
        {{6, 7}, 7, false, 5},  // far ahead of the player: downward
        {{2, 3, 4, 5, 6, 7}, 7, false, 8},
    };
    player.highestNormalDungeonCompleted = 2;
    for (const auto& [inBackpack, requested, onlyHigher, found] : cases) {
        // These two have the sought level but another type or raider. They must not count as owned
        // melee gear, or the search would pass over the right answer.
        player.inventory.items = {build(GearCategory::ranged, found), build(GearCategory::heavyArmor, found)};
        for (const int gearLevel : inBackpack) {
            player.inventory.items.push_back(build(GearCategory::melee, gearLevel));
        }
        EXPECT_EQ(resolver.findUnownedGearLevel(requested, GearCategory::melee, player, onlyHigher), found);
    }
}

TEST_F(Recipes, TheSourceSetsTheWindowAndTheCap) {
    player.highestNormalDungeonCompleted = 9;
    // The spread of -1 to 2 around 10 would reach 12, but normal loot stops at 11. Likewise the
    // toll spread reaches 14 from 11 and stops at 13.
    EXPECT_THAT(levelsDrawn(10, RecipeSource::normal), ElementsAre(9, 10, 11));
    EXPECT_THAT(levelsDrawn(11, RecipeSource::toll), ElementsAre(11, 12, 13));
    // A purchase counts from 10 rather than from the 1 passed in: 10 + 7 and 10 + 8.
    EXPECT_THAT(levelsDrawn(1, RecipeSource::purchase, {.qualitySpread = Range{7, 8}}), ElementsAre(17, 18));
    // With a better quality chance given, only the two ends of the spread occur, 10 + 1 or 10 + 5,
    // and nothing between them.
    EXPECT_THAT(levelsDrawn(1, RecipeSource::purchase, {.qualitySpread = Range{1, 5}, .betterQualityChance = 0.5}),
                ElementsAre(11, 15));
    EXPECT_THAT(levelsDrawn(1, RecipeSource::purchase, {.qualitySpread = Range{1, 5}, .betterQualityChance = 1}),
                ElementsAre(15));
    // The spread would lead to 60 and beyond; the number of dungeons, 55, is the last limit.
    EXPECT_THAT(levelsDrawn(1, RecipeSource::purchase, {.qualitySpread = Range{50, 60}}), ElementsAre(55));
}

TEST_F(Recipes, TheWeakestSlotIsFavouredTheMoreItLags) {
    constexpr double tolerance = 0.025;
    player.highestNormalDungeonCompleted = 9;
    wearAll(10);
    wear(GearCategory::cloak, 8);
    // An even choice among nine slots would give 0.111. Lagging by two levels raises the cloak to
    // 0.302, and by three to 0.479.
    EXPECT_NEAR(shareOfCloaks(10, RecipeSource::normal), 0.302, tolerance);
    wear(GearCategory::cloak, 7);
    EXPECT_NEAR(shareOfCloaks(10, RecipeSource::normal), 0.479, tolerance);
    EXPECT_NEAR(shareOfCloaks(8, RecipeSource::normal), 1, tolerance) << "every other slot is at the ceiling";

    const auto purchase = [&](double lowest, double median) {
        return shareOfCloaks(
            1, RecipeSource::purchase,
            {.qualitySpread = Range{}, .chanceOfUpgradingLowest = lowest, .chanceOfUpgradingMedian = median});
    };
    EXPECT_NEAR(purchase(1, 1), 1, tolerance);
    // Compared exactly, since the cloak is the lowest slot and must never be taken as the median;
    // one cloak in 4000 draws fails the test.
    EXPECT_EQ(purchase(0, 1), 0);
    EXPECT_NEAR(purchase(0, 0), 1 / 9.0, tolerance);
}

TEST_F(Recipes, ChestsOpenedInOneInstantDiffer) {
    std::set<std::string> names;
    // All five chests draw from the same generator, which has to move on between them. Reseeding
    // it for each chest would repeat one name.
    for (int chest = 0; chest < 5; ++chest) {
        names.insert(resolver.openBoughtChest(ChestTier::bronze, player).name);
    }
    EXPECT_GE(names.size(), 3u);
}

TEST_F(Recipes, ABoughtChestIsBasedOnAThirdOfTheGearLevelUnrounded) {
    player.gearLevel = 7;
    (void)resolver.openBoughtChest(ChestTier::gold, player);
    // 7 / 3 is logged as a full double, so rounding it to 2 before the draw would fail here. Other
    // lines and other text around it are allowed.
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("(base quality 2.3333333333333335, source purchase)")));
}

}  // namespace
}  // namespace model
