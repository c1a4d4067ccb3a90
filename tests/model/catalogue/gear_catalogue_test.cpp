/*
 * Checks the shipped gear table through the items it yields: their stats, fusion levels and
 * ingredients. Each test gets its items from build(), which asks for one category and level under
 * default tuning, and compares them with literal figures, with a second build or with a value
 * worked out again here. typicalDamage() reduces a hit pattern to one number, by which the last
 * test sets weapons against monsters and fusions against each other.
 */
#include <gmock/gmock.h>

#include <ranges>
#include <set>

#include "base/numbers.h"
#include "base/random.h"
#include "model/formulas.h"
#include "test_content.h"

namespace model {
namespace {

using testing::ElementsAre;

InventoryItem build(GearCategory category, int gearLevel) {
    return shippedContent().gear.getInventoryItem(gearLevel, category, Tuning{});
}

/// Hits times damage over the group sizes that a board typically offers.
double typicalDamage(const HitPatternEntry& entry) {
    // The odds add up to 1, so the sum is an average number of hits per group. The pattern 0, 0,
    // 1, -2 hits once in each of these sizes and scores 1.0 times its damage; a further hit on the
    // seventh tile would add 0.05 + 0.035 + 0.025 + 0.03 = 0.14.
    const std::map<int, double> groupOdds{{3, 0.42}, {4, 0.23},  {5, 0.13},  {6, 0.08},
                                          {7, 0.05}, {8, 0.035}, {9, 0.025}, {11, 0.03}};
    double hits = 0;
    for (const auto& [size, odds] : groupOdds) {
        for (const bool hit : calculateTilesThatDoDamage(entry.hitPattern, size)) {
            hits += hit ? odds : 0;
        }
    }
    return hits * entry.damage;
}

TEST(GearCatalogue, ArmourAndItemsFollowTheirGearLevel) {
    // The bonuses equal 0.4 times the level, rounded: level 13 gives 5.2 and so 5, level 14 gives
    // 5.6 and so 6. The pairs 13, 14 and 92, 93 stand on either side of a step in damage.
    const struct {
        int gearLevel, bonus, damage;
    } cases[] = {{1, 0, 0},  {2, 1, 0},  {3, 1, 0},    {4, 2, 0},    {5, 2, 1},    {6, 2, 1},
                 {13, 5, 1}, {14, 6, 2}, {92, 37, 10}, {93, 37, 11}, {99, 40, 11}, {100, 40, 11}};
    for (const auto& [gearLevel, bonus, damage] : cases) {
        const InventoryItem cloak = build(GearCategory::cloak, gearLevel);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_THAT((std::array{cloak.armor, cloak.strength, cloak.health, cloak.damage}),
                    ElementsAre(bonus, bonus, 0, 0));
        const InventoryItem item = build(GearCategory::itemBlue, gearLevel);
        EXPECT_THAT((std::array{item.armor, item.strength, item.health, item.damage}),
                    ElementsAre(0, 0, bonus, damage));
    }
    // A level past the end of the table yields the item of level 100 instead of failing.
    EXPECT_EQ(build(GearCategory::cloak, 250), build(GearCategory::cloak, 100));
}

TEST(GearCatalogue, AWeaponStartsAtItsFirstFusionLevel) {
    const InventoryItem wand = build(GearCategory::spell, 1);
    EXPECT_THAT(hitPatternCodes(wand.hitPattern), ElementsAre(0, 0, 1, -2));
    EXPECT_THAT((std::array{wand.damage, wand.dmgBase, wand.experience}), ElementsAre(1, 1, 1));
    ASSERT_EQ(wand.hitPatterns.size(), 3u);
    EXPECT_THAT(hitPatternCodes(wand.hitPatterns[2]->hitPattern), ElementsAre(0, 0, 1, 0, 0, 0, 1, -2));
    // The third place exists but is empty, since at() would throw on a shorter list. Whoever walks
    // the fusions must therefore test each entry before using it.
    EXPECT_FALSE(build(GearCategory::spell, 20).hitPatterns.at(2));

    const InventoryItem staff = build(GearCategory::spell, 60);
    ASSERT_EQ(staff.hitPatterns.size(), 4u);
    // All four entries are equal here, so fusing at level 60 gains nothing over the first pattern
    // of level 56.
    for (const std::optional<HitPatternEntry>& entry : staff.hitPatterns) {
        EXPECT_EQ(entry, build(GearCategory::spell, 56).hitPatterns[0]);
    }
}

TEST(GearCatalogue, TheTutorialWeaponNeedsOneIronAndOneBone) {
    const InventoryItem knife = build(GearCategory::melee, 2);
    EXPECT_EQ(knife.ingredients, (Ingredients{{LootDrop::iron, 1}, {LootDrop::bone, 1}}));
    EXPECT_EQ(knife.foregroundImageSheetOptions.fileName, "melee1");
}

TEST(GearCatalogue, IngredientsAreDrawnFromASeedOfLevelColourAndType) {
    const CraftingVars crafting;
    const struct {
        GearCategory category;
        int gearLevel, seed;
    } cases[] = {{GearCategory::cloak, 5, 28}, {GearCategory::melee, 12, 23}, {GearCategory::itemBlue, 40, 73}};
    for (const auto& [category, gearLevel, seed] : cases) {
        // The draw is repeated here with a generator of its own. A change to the seed, to the
        // number of draws per unit or to the order of `materials` would alter the ingredients of
        // existing gear and fail here.
        base::Random random(seed);
        Ingredients expected = crafting.baseIngredients[category];
        // The base ingredients count towards the total, and one draw is made for each unit still
        // lacking; if they already cover the need, nothing is drawn.
        for (int units = base::totalTableValues(std::views::values(expected));
             units < crafting.ingredientsNeeded[gearLevel]; ++units) {
            ++expected[materials[random.between(1, materials.size()) - 1]];
        }
        EXPECT_EQ(build(category, gearLevel).ingredients, expected) << seed;
    }
}

TEST(GearCatalogue, EveryRowBuildsTheSameItemEachTime) {
    const CraftingVars crafting;
    std::set<std::string> keys;
    for (const GearCategory category : allOf<GearCategory>) {
        for (int gearLevel = 1; gearLevel <= maxGearLevel; ++gearLevel) {
            const InventoryItem item = build(category, gearLevel);
            keys.insert(item.name);
            EXPECT_EQ(item, build(category, gearLevel));
            EXPECT_FALSE(item.string.title.empty()) << item.name;
            EXPECT_GE(item.backgroundImageSheetOptions.frameIndex, 1) << item.name;
            // Levels 1 and 2 are exempt from the total; the melee weapon of level 2 has its exact
            // ingredients checked above.
            if (gearLevel > 2) {
                EXPECT_EQ(base::totalTableValues(std::views::values(item.ingredients)),
                          crafting.ingredientsNeeded[gearLevel]);
            }
        }
    }
    // The set drops repeats, so two rows that came to share a name would lower this count.
    EXPECT_EQ(keys.size(), 888u);
}

TEST(GearCatalogue, WeaponsKeepPaceWithMonstersAndEachFusionIsAGain) {
    std::set<PatternEnd> endings;
    std::vector<int> levelsWithAFlatStep;
    for (int gearLevel = 11; gearLevel <= 55; ++gearLevel) {
        SCOPED_TRACE(gearLevel);
        const InventoryItem weapon = build(GearCategory::melee, gearLevel);
        endings.insert(weapon.hitPattern.end);

        // A monster of factor 1 has this much of both health and armour.
        const double monster = gearLevel * 330.0 / 99;
        const int damageAdd = build(GearCategory::itemRed, gearLevel).damage;
        const double unfused = typicalDamage(*weapon.hitPatterns[0]);
        // The quotient is the number of first hits it takes to use up the monster's health, and it
        // must lie between 7 and 13. At level 30 the monster has 100 health and 100 armour.
        EXPECT_NEAR(monster / calculateDamageDealt(unfused, damageAdd, monster, 1, weapon.dmgBase, {}), 10, 3);

        // Despite its name this holds the damage of the latest fusion present, even if that is up
        // to 1% lower than the one before.
        double best = unfused;
        for (const std::optional<HitPatternEntry>& entry : weapon.hitPatterns | std::views::drop(1)) {
            if (entry) {
                EXPECT_GE(typicalDamage(*entry), best * 0.99);
                // A gain under 3.5% counts as flat. A level with two such steps would be listed
                // twice.
                if (typicalDamage(*entry) < best * 1.035) {
                    levelsWithAFlatStep.push_back(gearLevel);
                }
                best = typicalDamage(*entry);
            }
        }
        EXPECT_GT(best, unfused * 1.1);
    }
    // Levels 32 and 36 use rows 96 and 103 in opposite orders, and level 40 uses one row twice.
    EXPECT_THAT(levelsWithAFlatStep, ElementsAre(32, 36, 40));
    EXPECT_EQ(endings.size(), 3u);
}

}  // namespace
}  // namespace model
