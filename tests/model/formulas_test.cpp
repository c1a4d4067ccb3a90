/*
 * Pins the arithmetic behind stats, stamina, monsters, combos and blows with small tables of
 * inputs and results. Formulas is another name for the RecordTest fixture, whose player, tuning
 * and worn gear the tests change before calling a formula; the Blows tests need no player and use
 * plain values. The last test checks relations within the tuning itself rather than a formula.
 */
#include "model/formulas.h"

#include <set>

#include "model/record_fixture.h"

namespace model {
namespace {

using namespace std::chrono_literals;
using Formulas = RecordTest;

TEST_F(Formulas, ArmourRoundsTheAverageGearLevelBeforeHealthAndStrengthDo) {
    // The figures fit 2.93 per level. Levels 1, 2, 2 average 1.67, which gives 4.88 and so 5
    // health; armour first rounds the average to 2, then gets 5.86 and so 6. Levels 3, 3, 4 show
    // rounding down, with armour one below health.
    const struct {
        int weapon, armor, item, healthBase, armorBase;
    } cases[] = {{1, 1, 1, 3, 3},      {1, 2, 2, 5, 6},          {3, 3, 4, 10, 9},
                 {10, 10, 10, 29, 29}, {99, 100, 100, 292, 293}, {100, 100, 100, 293, 293}};
    // Three different bonuses, so that one added to the wrong stat shows up.
    worn(GearCategory::lightArmor).armor = 20;
    worn(GearCategory::lightArmor).strength = 30;
    worn(GearCategory::itemGreen).health = 10;
    for (const auto& row : cases) {
        worn(GearCategory::ranged).gearLevel = row.weapon;
        worn(GearCategory::lightArmor).gearLevel = row.armor;
        worn(GearCategory::itemGreen).gearLevel = row.item;
        const CharacterStats stats = calculateStats(player, Raider::green, tuning);
        EXPECT_EQ(stats.health, row.healthBase + 10);
        EXPECT_EQ(stats.armor, row.armorBase + 20);
        EXPECT_EQ(stats.strength, row.healthBase + 30);
    }
    // The red raider's armour stays out of reach of the changes made to green's gear.
    EXPECT_EQ(calculateStats(player, Raider::red, tuning).armor, 10);
}

TEST_F(Formulas, NewGearChangesStatsAndTheMeterButNotTheStaminaHeld) {
    tuning.levelVars.staminaStart = 1000;
    tuning.levelVars.staminaEnd = 3000;
    player.stamina = 77;
    player.staminaBought = 500;
    worn(GearCategory::spell) = gear(GearCategory::spell, 94);
    worn(GearCategory::cloak) = gear(GearCategory::cloak, 100);
    worn(GearCategory::itemBlue) = gear(GearCategory::itemBlue, 100);
    applyWornGear(player, tuning);

    // The three pieces put on above supply 94 + 100 + 100 = 294 of this.
    EXPECT_EQ(player.gearLevel, 300);
    EXPECT_EQ(player.staminaBase, 2000);  // A third of the way is sin 30 degrees.
    // The base of 2000 plus the 500 bought. Only the maximum moves; the 77 held is neither
    // refilled nor scaled.
    EXPECT_EQ(player.staminaMax, 2500);
    EXPECT_EQ(player.stamina, 77);
    EXPECT_EQ(player.characters[Raider::blue].damageAdd, 11);
    EXPECT_EQ(player.characters[Raider::blue].damageCombo, worn(GearCategory::spell).dmgBase);
}

TEST_F(Formulas, SlotsAreOrderedByTheBestItemHeldWithTiesShuffled) {
    // The cloak slot is judged by the 7, not by the 4 or the worn cloak. The spare melee weapon is
    // no better than the one worn.
    player.inventory.items = {gear(GearCategory::cloak, 7), gear(GearCategory::cloak, 4), gear(GearCategory::melee, 1)};
    std::set<GearCategory> weakest;
    for (int draw = 0; draw < 200; ++draw) {
        const auto slots = getQualityOrderedGearTable(player, random);
        weakest.insert(categoryOf(slots.front().type, slots.front().color));
        ASSERT_EQ(categoryOf(slots.back().type, slots.back().color), GearCategory::cloak);
        ASSERT_EQ(slots.back().gearLevel, 7);
        // Only the cloak slot's best item lies in the backpack. On a tie, as with the melee
        // weapon, the worn piece stands for the slot.
        ASSERT_EQ(std::ranges::count(slots, false, &GearSlotEntry::isEquipped), 1);
    }
    // Eight slots tie for weakest, and each must come first at least once in 200 draws; a fixed
    // order among ties would leave one.
    EXPECT_EQ(weakest.size(), 8U);
}

TEST_F(Formulas, MonstersScaleWithTheDungeonOrElseWithTheParty) {
    const struct {
        DungeonKind kind;
        int dungeon, partyGearLevel;
        double factor, health, damage;
    } cases[] = {
        {DungeonKind::normal, 1, 900, 1, 10, 1},   {DungeonKind::normal, 30, 9, 1, 100, 10},
        {DungeonKind::normal, 30, 9, 2, 200, 40},  {DungeonKind::normal, 99, 9, 1, 330, 33},
        {DungeonKind::special, 30, 13, 6, 20, 12}, {DungeonKind::toll, 30, 14, 6, 40, 24},
    };
    // Special and toll ignore the dungeon and use a ninth of the party's gear level, rounded: 13
    // gives 1 and 14 gives 2, which doubles health from 20 to 40. Damage is a tenth of the health
    // times the factor again, so factor 2 gives 200 / 10 * 2 = 40.
    for (const auto& row : cases) {
        // The stats are scaled in place, so each row needs a fresh record; scaling one twice would
        // compound.
        MonsterRecord monster{.health = row.factor, .armor = row.factor, .weapon = {.damage = row.factor}};
        player.gearLevel = row.partyGearLevel;
        calculateMonsterStats(monster, {.type = row.kind, .dungeon = row.dungeon}, player);
        EXPECT_EQ(monster.health, row.health);
        EXPECT_EQ(monster.armor, row.health);
        EXPECT_EQ(monster.weapon.damage, row.damage);
    }
}

TEST_F(Formulas, TheComboWindowFollowsTheRowTickAndIncludesItsEnd) {
    tuning.tileGame.tileSpawnSpeed = 400ms;
    tuning.tileGame.timeGapMinForCombo = 600ms;
    tuning.tileGame.timeGapMaxForCombo = 1000ms;
    // Exactly 900 ms have passed since the earlier time, which still counts; one more millisecond
    // in the next line breaks the combo. A row tick 300 ms longer widens the window by the same
    // 300 ms.
    EXPECT_EQ(calculateCombo(1900ms, 1000ms, 300ms, tuning), ComboWindow(900));
    EXPECT_EQ(calculateCombo(1901ms, 1000ms, 300ms, tuning), std::nullopt);
    EXPECT_EQ(calculateCombo(1000ms, 1000ms, 600ms, tuning), ComboWindow(1200));
}

TEST(Blows, DamageAndStamina) {
    std::vector<std::string> logged;
    const base::Log log([&](std::string_view line) { logged.emplace_back(line); });
    EXPECT_EQ(calculateDamageDealt(10, 5, 50, 1, 2, log), 21);
    // Differs from the call above only in the hit number: the second hit deals 14 where the first
    // dealt 21.
    EXPECT_EQ(calculateDamageDealt(10, 5, 50, 2, 2, log), 14);
    EXPECT_EQ(calculateDamageDealt(10, 0, 40, 1, 10, log), 25);
    // Even against 1000 armour a blow deals 1.
    EXPECT_EQ(calculateDamageDealt(1, 0, 1000, 1, 1, log), 1);
    ASSERT_EQ(logged.size(), 4U);
    EXPECT_EQ(logged[1], "Damage = 10 / Damage added = 5 / Armor = 50 / Hit = 2 / Combo damage = 2 / Dealt = 14");
    EXPECT_EQ(calculateStaminaLoss(10, 25), 3);
    // 10% of 25 is 2.5, rounded to 3 before it is multiplied by 4; rounding at the end would give
    // 10.
    EXPECT_EQ(calculateStaminaGain(10, 25, 4), 12);
}

TEST(Blows, HitPatternsStopRepeatOrLoop) {
    // A final -1 repeats the last tile's value, a final -2 ends the hits, and without either the
    // codes start over. The last row asks for no tiles and gets an empty list.
    const std::pair<std::vector<int>, std::vector<bool>> cases[] = {
        {{1, 0, -1}, {1, 0, 0, 0, 0}},
        {{0, 1, -1}, {0, 1, 1, 1}},
        {{1, 0}, {1, 0, 1, 0, 1}},
        {{0, 0, 1, -2}, {0, 0, 1, 0, 0, 0}},
        {{1}, {}},
    };
    for (const auto& [codes, hits] : cases) {
        const HitPattern pattern = hitPatternFromCodes(codes).value();
        EXPECT_EQ(calculateTilesThatDoDamage(pattern, static_cast<int>(hits.size())), hits);
        EXPECT_EQ(hitPatternCodes(pattern), codes);
    }
    // Rejected are an empty list, an ending with no tiles before it, an ending that is not last
    // and an unknown code.
    for (const std::vector<int>& codes : {std::vector<int>{}, {-1}, {1, -2, 1}, {1, 2}}) {
        EXPECT_FALSE(hitPatternFromCodes(codes));
    }
}

// Balance may move any of these values, but the screens rely on how they stand to each other.
TEST_F(Formulas, TheTuningKeepsWhatTheScreensRelyOn) {
    const LevelVars& levels = tuning.levelVars;
    EXPECT_EQ(levels.howManyUnfinishedNormalDungeonsToShow, 1);
    EXPECT_GE(levels.howManyOtherNormalDungeonsToShow, 1);
    // Strictly greater, which leaves room for the one unfinished dungeon shown beside the others.
    EXPECT_GT(levels.dungeonsToCache[DungeonKind::normal], levels.howManyOtherNormalDungeonsToShow);
    EXPECT_LE(levels.dungeonsToCache[DungeonKind::normal], 15);
    EXPECT_GE(levels.dungeonsToCache[DungeonKind::special], levels.howManyOtherSpecialDungeonsToShow + 1 + 2);
    EXPECT_GE(levels.dungeonsToCache[DungeonKind::toll], 2);
    EXPECT_GE(player.stamina, 385) << "the first dungeon is played without a wait";

    const TileGame& tiles = tuning.tileGame;
    EXPECT_LE(tiles.bombAngles.size(), 8U);
    EXPECT_LE(tiles.comboIncrements.size(), 9U);
    // The threshold is a bare number, hence count(). It must not lie below the shortest spawn
    // time, or no permitted time could come down to it.
    EXPECT_LE(tiles.tileSpawnSpeedMinimum.count(), tuning.inputVars.hintTracker.rules[Hint::gameSpeed].threshold);
    EXPECT_LT(tiles.tileMovmentSpeedMinimum, tiles.tileSpawnSpeedMinimum);
    EXPECT_LT(tiles.tileMovmentSpeed, tiles.tileSpawnSpeedMaximum);

    const PurchasedItemsVars& prices = tuning.purchasedItemsVars;
    EXPECT_EQ(prices.continueGamePrice, 1);
    // Whoever sells a bone and holds one more coin can buy it back. With the loop below, the two
    // prices differ by at most 1.
    EXPECT_GE(1 + prices.sellPrice(LootDrop::bone), prices.buyPrice(LootDrop::bone));
    for (const LootDrop material : materials) {
        EXPECT_GT(prices.sellPrice(material), 0) << nameOf(material);
        // Buying a material and selling it again must not yield a profit.
        EXPECT_LE(prices.sellPrice(material), prices.buyPrice(material)) << nameOf(material);
    }
    EXPECT_THAT(prices.starterPackItems.size(), testing::AnyOf(2, 4));
    for (const ShopItem& item : prices.starterPackItems) {
        // Comparing addresses tells the last item by position, so the loop variable has to be a
        // reference. Exactly that item must be a chest.
        EXPECT_EQ(chestTierOf(item).has_value(), &item == &prices.starterPackItems.back());
    }
}

}  // namespace
}  // namespace model
