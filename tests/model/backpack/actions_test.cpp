/*
 * Runs the rules of the backpack directly on a player record: slots, unpacking, crafting,
 * equipping, trading, fusing, tints and the choice of a tutorial. The helpers fill the record, a
 * rule function changes it in place or refuses, and the test reads the result through references
 * into the same record. Items are addressed by their position in the list, so the order in which a
 * test carries them matters, and so does the place where a rule puts an item back.
 */
#include "model/backpack/fusion.h"
#include "model/backpack/item_actions.h"
#include "model/backpack/lessons.h"
#include "model/backpack/trade.h"
#include "model/record_check.h"
#include "model/record_fixture.h"

namespace model {
namespace {

using enum GearCategory;
using testing::ElementsAre;

class BackpackActions : public RecordTest {
protected:
    // Appends in the order given, so the first level carried into an empty backpack has index 0.
    // Items count as crafted unless the test says otherwise, because uncrafted ones are refused by
    // equipItem.
    void carry(GearCategory category, std::initializer_list<int> gearLevels, bool crafted = true) {
        for (const int gearLevel : gearLevels) {
            items.push_back(gear(category, gearLevel));
            items.back().crafted = crafted;
        }
    }

    // Equipping moves the item worn before to the end of the list, so the pop_back removes that
    // old item and leaves the carried ones as they were.
    void wear(GearCategory category, int gearLevel) {
        carry(category, {gearLevel});
        equipItem(player, items.size() - 1, tuning);
        items.pop_back();
    }

    std::vector<int> carriedLevels() const {
        std::vector<int> levels;
        for (const InventoryItem& item : items) {
            levels.push_back(item.gearLevel);
        }
        return levels;
    }

    std::optional<BackpackLesson> enter(bool notEnoughSpace = false) {
        return prepareTutorial(player, notEnoughSpace, catalogues.gear, tuning);
    }

    Inventory& inventory = player.inventory;
    // Declared after inventory because it is bound through it, and members are initialised in the
    // order of their declaration.
    std::vector<InventoryItem>& items = inventory.items;
};

TEST_F(BackpackActions, SlotsFollowTheCapacityUntilTheItemsOutnumberIt) {
    // The slots grow to the next multiple of five once the items outnumber the capacity: 7 items
    // in 5 need 10, and 11 in 10 need 15. With 3 items in 8 the capacity itself stands, although
    // it is no multiple of five.
    for (const auto& [capacity, carried, slots] : {std::array{5, 7, 10}, {8, 3, 8}, {10, 10, 10}, {10, 11, 15}}) {
        player.inventorySlotsBase = capacity;
        items.assign(carried, gear(cloak, 1));
        EXPECT_EQ(itemSlotCount(player), slots) << carried << " in " << capacity;
    }
}

TEST_F(BackpackActions, UnpackingTakesTheOldestRecipeAndNeedsAFreeSlot) {
    carry(cloak, {1, 1, 1, 1});
    inventory.recipes = {{DungeonKind::normal, 3}, {DungeonKind::special, 5}};

    ASSERT_TRUE(unpackRecipe(player, catalogues.gear, tuning, random, log));
    // The new item goes to the front of the list and still has to be crafted, while the recipe is
    // taken from the front of the recipes.
    EXPECT_FALSE(items.front().crafted);
    EXPECT_THAT(inventory.recipes, ElementsAre(UnopenedRecipe{DungeonKind::special, 5}));

    // The fifth item has filled the backpack. Comparing the whole record with this copy shows that
    // a refused unpacking changes nothing, the waiting recipe included.
    const PlayerInfo full = player;
    EXPECT_FALSE(unpackRecipe(player, catalogues.gear, tuning, random, log));
    EXPECT_EQ(player, full);
}

TEST_F(BackpackActions, CraftingPaysEverythingOrNothing) {
    carry(melee, {9}, false);
    items[0].ingredients = {{LootDrop::bone, 3}, {LootDrop::iron, 2}};
    inventory.bone = 5;
    inventory.iron = 1;
    // There is bone enough (5 for 3) but too little iron (1 for 2), and the bone must stay at 5:
    // all materials are checked before the first is taken.
    EXPECT_FALSE(craftItem(player, 0, log));
    EXPECT_FALSE(equipItem(player, 0, tuning));
    EXPECT_EQ(inventory.bone, 5);

    inventory.iron = 4;
    EXPECT_TRUE(craftItem(player, 0, log));
    // A crafted item cannot be paid for twice, so the totals below are 5 - 3 = 2 bone and 4 - 2 =
    // 2 iron.
    EXPECT_FALSE(craftItem(player, 0, log));
    EXPECT_EQ(std::pair(inventory.bone, inventory.iron), std::pair(2, 2));
}

TEST_F(BackpackActions, EquippingSendsTheOldItemToTheEndAndUpdatesTheParty) {
    carry(melee, {11, 12, 13, 14});
    // The delta compares the new item with the one it replaces, 12 - 1 = 11. The later items move
    // up one place and the old item, level 1, goes to the end.
    EXPECT_EQ(equipItem(player, 1, tuning)->gearLevelDelta, 11);
    EXPECT_THAT(carriedLevels(), ElementsAre(11, 13, 14, 1));
    EXPECT_EQ(player.gearLevel, 20);
    EXPECT_EQ(findBrokenInvariant(player), std::nullopt);
}

TEST_F(BackpackActions, TradesGoThroughAtTheExactPriceAndNotBelowIt) {
    PurchasedItemsVars& prices = tuning.purchasedItemsVars;
    prices.peltBuyPrice = 5;
    prices.peltSellPrice = 3;
    inventory.gold = prices.peltBuyPrice - 1;
    EXPECT_FALSE(makeTrade(player, *purchaseOf(LootDrop::pelt, prices), log));
    // This sale is refused for want of a pelt, whatever the gold.
    EXPECT_FALSE(makeTrade(player, *saleOf(LootDrop::pelt, prices), log));
    inventory.gold += 1;
    EXPECT_TRUE(makeTrade(player, *purchaseOf(LootDrop::pelt, prices), log));
    EXPECT_EQ(std::pair(inventory.gold, inventory.pelt), std::pair(0, 1));
    EXPECT_TRUE(makeTrade(player, *saleOf(LootDrop::pelt, prices), log));
    EXPECT_EQ(std::pair(inventory.gold, inventory.pelt), std::pair(3, 0));
    EXPECT_EQ(purchaseOf(LootDrop::bone, prices)->price, 2) << "each material has its own price";

    // Gold and recipes have no sale, platinum and recipes no purchase. The optional is empty then,
    // so a caller has to look before using the trade.
    EXPECT_FALSE(saleOf(LootDrop::gold, prices) || saleOf(LootDrop::recipe, prices));
    EXPECT_FALSE(purchaseOf(LootDrop::platinum, prices) || purchaseOf(LootDrop::recipe, prices));
}

TEST_F(BackpackActions, FusionLevelsStopAtTheLastAndSkipThoseWithoutAPattern) {
    InventoryItem weapon = gear(melee, 10);
    weapon.hitPatterns = {HitPatternEntry{}, std::nullopt, HitPatternEntry{}, std::nullopt};
    // The level is the experience divided by the gear level, here 10, held to the four entries and
    // then lowered to one that has a pattern. So 29 means level 2, which has none, and falls back
    // to 1; 40 means level 4 and falls back to 3; 500 is held to 4 and ends at 3 as well.
    for (const auto& [experience, level] : {std::pair{10, 1}, {29, 1}, {30, 3}, {40, 3}, {500, 3}}) {
        EXPECT_EQ(fusionLevelWithPattern(weapon, experience), level) << experience;
    }
}

TEST_F(BackpackActions, AFuseRoundsEachItemUpAndTakesTheWholeNewEntry) {
    wear(melee, 10);
    const HitPatternEntry second{.dmgBase = 7, .damage = 5, .hitPattern = {.hits = {true, false}}};
    worn(melee).hitPatterns[1] = second;
    carry(cloak, {1, 5, 2, 8, 7});

    // Positions 4 and 1 are the levels 7 and 5, both counted before either item leaves the list.
    // Half of each is rounded up by itself, 4 + 3 = 7, where half of the sum would be 6. The
    // experience of 17 stays below the 20 of the second level, so the result is false.
    EXPECT_FALSE(fuseItems(player, Raider::red, {4, 1}, tuning));
    EXPECT_EQ(worn(melee).experience, 10 + 4 + 3);
    EXPECT_THAT(carriedLevels(), ElementsAre(1, 2, 8));

    // Position 2 now holds level 8, which adds 4 and brings the experience to 21. That passes 20,
    // so the result is true and the raider takes over dmgBase, damage and pattern of the second
    // entry together.
    EXPECT_TRUE(fuseItems(player, Raider::red, {2}, tuning));
    const CharacterStats& red = player.characters[Raider::red];
    EXPECT_EQ(std::tuple(red.damageCombo, red.damage, red.hitPattern), std::tuple(7, 5, second.hitPattern));
}

TEST_F(BackpackActions, TintsSetTheOpenItemsKindApart) {
    carry(melee, {2});
    carry(heavyArmor, {2});
    carry(spell, {2}, false);
    const auto tints = [&](const BackpackSelection& selection) {
        std::string letters;
        for (const InventoryItem& item : {items[0], items[1], items[2], worn(melee), worn(itemRed)}) {
            // The value of the tint picks the letter, so the string has to follow the order of
            // that enumeration. The five letters stand for the carried melee, heavy armour and
            // uncrafted spell, then the worn melee and red item.
            letters += "SDM"[static_cast<int>(tintOf(item, selection, player, tuning))];
        }
        return letters;
    };
    EXPECT_EQ(tints({}), "SSSSS");
    EXPECT_EQ(tints({.item = 0, .worn = melee, .filter = Raider::red}), "SMDSM");
    EXPECT_EQ(tints({.counter = LootDrop::gold, .filter = Raider::red}), "SSDSS");
    EXPECT_EQ(tints({.worn = melee, .filter = Raider::red, .fusionActive = true}), "SSSSM");
    // The lambda holds tuning by reference, so the next call sees the change: the uncrafted spell
    // turns from S to D.
    tuning.inputVars.canFuseUncraftedItems = false;
    EXPECT_EQ(tints({.worn = melee, .filter = Raider::red, .fusionActive = true}), "SSDSM");
}

TEST_F(BackpackActions, TheParkedInventorySurvivesASecondEntryAndASaveInMidTutorial) {
    inventory.gold = 40;
    carry(cloak, {6});
    const Inventory own = inventory;

    enter();
    // The first entry parked the player's own inventory. Parking again now would overwrite it with
    // the one the tutorial uses.
    EXPECT_EQ(enter(), BackpackLesson::basics);
    EXPECT_EQ(player.inventorySave, own);

    player.tutorials.markDone(Tutorial::inventoryBasics1);
    saveFile.savePlayerInfo(player);
    // Loading in mid-tutorial puts the parked inventory back, empties the parking place and makes
    // the first step pending again, so the tutorial starts from its beginning.
    const PlayerInfo loaded = loadOrBuildPlayer(saveFile, {}, catalogues, tuning, log).playerInfo;
    EXPECT_EQ(loaded.inventory, own);
    EXPECT_FALSE(loaded.inventorySave);
    EXPECT_TRUE(loaded.tutorials.isPending(Tutorial::inventoryBasics1));
}

TEST_F(BackpackActions, LaterTutorialsGrantWhatTheyNeedAndNoMore) {
    player.tutorials.markDone(Tutorial::inventoryBasics1);
    EXPECT_EQ(enter(), std::nullopt);
    enter(true);
    // A second entry before the tutorial is done brings the same lesson, and the count below shows
    // that it grants no second recipe.
    EXPECT_EQ(enter(true), BackpackLesson::intermediate);
    EXPECT_EQ(inventory.count(LootDrop::recipe), 1);

    player.tutorials.markDone(Tutorial::inventoryIntermediate);
    player.highestNormalDungeonCompleted = 3;
    EXPECT_EQ(enter(true), std::nullopt) << "no weapon is worth fusing yet";
    wear(spell, 5);
    EXPECT_EQ(enter(), BackpackLesson::fusion);
    wear(ranged, 4);
    enter();
    EXPECT_THAT(carriedLevels(), ElementsAre(3, 5, 5, 5));
    EXPECT_EQ(categoryOf(items[0]), itemGreen);
}

TEST_F(BackpackActions, AWeaponsOwnPatternChoosesItsLessonUnlessFusionIsDue) {
    const auto lessonFor = [&](const std::vector<int>& codes) {
        InventoryItem weapon = gear(melee, 3);
        weapon.hitPattern = *hitPatternFromCodes(codes);
        return lessonAfterEquip(weapon, player, tuning);
    };
    // The end of the pattern steers the choice: -1 leads to the repeat lesson and a list without a
    // negative code to the loop lesson. Before a -2 the length matters too, as four codes give the
    // basic lesson and three give none.
    EXPECT_EQ(lessonFor({1, 0, 1, 0, -2}), BackpackLesson::weaponBasic);
    EXPECT_EQ(lessonFor({1, 0, 1, -2}), std::nullopt);
    EXPECT_EQ(lessonFor({1, -1}), BackpackLesson::weaponRepeat);
    EXPECT_EQ(lessonFor({1, 0}), BackpackLesson::weaponLoop);
    player.tutorials.markDone(Tutorial::tilePatternLoop);
    EXPECT_EQ(lessonFor({1, 0}), std::nullopt);

    player.highestNormalDungeonCompleted = 3;
    // With three dungeons completed the fusion announcement takes the place of the repeat lesson
    // that the same pattern gave above. The cloak below gets no lesson even then, since it is not
    // a weapon.
    EXPECT_EQ(lessonFor({1, -1}), BackpackLesson::fusionAnnouncement);
    EXPECT_EQ(lessonAfterEquip(gear(cloak, 9), player, tuning), std::nullopt);
}

TEST_F(BackpackActions, TheArrowReminderComesInTheMiddleDungeonsWhileTheArrowIsOn) {
    player.tutorials.markDone(Tutorial::inventoryInstructionArrow);
    // Both ends belong to the range: 5 and 10 are due, 4 and 11 are not. The arrow counts as on
    // while its tutorial is marked done, which the last check turns round at 7.
    for (const auto& [completed, due] : {std::pair{4, false}, {5, true}, {10, true}, {11, false}}) {
        player.highestNormalDungeonCompleted = completed;
        EXPECT_EQ(isArrowReminderDue(player), due) << completed;
    }
    player.highestNormalDungeonCompleted = 7;
    player.tutorials.markPending(Tutorial::inventoryInstructionArrow);
    EXPECT_FALSE(isArrowReminderDue(player));
}

}  // namespace
}  // namespace model
