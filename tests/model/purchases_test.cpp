/*
 * Checks the starter pack offer, the sale of inventory slots and the award of a store product. The
 * offer's state lives in two fields of the player: starterPackShows, the completed dungeon from
 * which it may be made, with 0 ending that, and starterPackOffered, the time at which it runs out.
 * A win makes the offer, and postponing it clears the time and moves the dungeon on, unless the
 * player has seen it or the tries are used up.
 */
#include "model/purchases.h"

#include "model/record_fixture.h"
#include "model/starter_pack.h"

namespace model {
namespace {

class PurchasesTest : public RecordTest {
protected:
    PurchasesTest() {
        // The player was built from the shipped tuning before this constructor ran, so both values
        // have to be set.
        tuning.purchasedItemsVars.starterPackShows = player.starterPackShows = 3;
        tuning.purchasedItemsVars.starterPackTries = 2;
        tuning.storePrices[StoreKey::starterpack].loaded = true;
    }

    bool offersAfterWin(int completed, int level) {
        player.highestNormalDungeonCompleted = completed;
        return offerStarterPackIfDue(player, {.level = level}, start, tuning);
    }
};

TEST_F(PurchasesTest, TheOfferIsMadeOnceWhenItsDungeonIsCompleteOrOnALaterFirstLevel) {
    EXPECT_FALSE(offersAfterWin(2, 1));
    EXPECT_FALSE(offersAfterWin(4, 2));
    EXPECT_TRUE(offersAfterWin(4, 1));
    EXPECT_FALSE(offersAfterWin(5, 1));

    // Forgetting the offer allows a new one. At exactly dungeon 3 a win of level 4 is enough,
    // whereas past it only a first level counts.
    player.starterPackOffered.reset();
    EXPECT_TRUE(offersAfterWin(3, 4));
}

TEST_F(PurchasesTest, AnUnseenOfferIsPutOffOnlySoOften) {
    for (const int completed : {3, 5}) {
        ASSERT_TRUE(offersAfterWin(completed, 1));
        postponeUnseenStarterPack(player, start, tuning);
        // The next offer waits for one more dungeon: put off at 3 it moves to 4, put off at 5 to
        // 6.
        EXPECT_EQ(player.starterPackShows, completed + 1);
        EXPECT_FALSE(offersAfterWin(completed, 1));
    }
    ASSERT_TRUE(offersAfterWin(6, 1));
    postponeUnseenStarterPack(player, start, tuning);
    // Both tries are used, so the third offer is not withdrawn: it stays open and no further one
    // is planned.
    EXPECT_EQ(player.starterPackShows, 0);
    EXPECT_TRUE(player.starterPackOffered);
}

TEST_F(PurchasesTest, AnOfferThatHasBeenSeenRunsToItsLastSecond) {
    ASSERT_TRUE(offersAfterWin(3, 1));
    const WallTime end = start + tuning.purchasedItemsVars.starterPackTime;
    EXPECT_FALSE(isStarterPackLive(player, end, tuning));
    EXPECT_TRUE(isStarterPackLive(player, end - Seconds(1), tuning));

    // In the test before, the same call withdrew the offer. Here it was asked about while live,
    // which counts as seen, so its end stays as it was.
    postponeUnseenStarterPack(player, start, tuning);
    EXPECT_EQ(player.starterPackOffered, end);
}

TEST_F(PurchasesTest, BoughtSlotsStopAtTheMostThatASaveKeeps) {
    const StorePriceEntry slots = tuning.storePrices[goodsKeyOf(ShopItem::slots, tuning)];
    // There is room for just one more slot, and the purchase fills it without going past the cap.
    player.inventorySlotsAdditional = PlayerInfo::maxInventorySlotsAdditional - 1;
    applyConsumable(player, slots, tuning);
    EXPECT_EQ(player.inventorySlotsAdditional, PlayerInfo::maxInventorySlotsAdditional);
}

TEST_F(PurchasesTest, SlotsAreSoldOnlyWhileAllOfThemFit) {
    const StorePriceEntry slots = tuning.storePrices[goodsKeyOf(ShopItem::slots, tuning)];
    const StorePriceEntry gold = tuning.storePrices[goodsKeyOf(ShopItem::gold, tuning)];
    // The room left is exactly one pack. The larger five-for-four pack no longer fits, and after
    // one more slot the plain pack does not either. Gold is not bound by the cap.
    player.inventorySlotsAdditional = PlayerInfo::maxInventorySlotsAdditional - slots.quantity;
    EXPECT_TRUE(isForSale(player, slots));
    EXPECT_FALSE(isForSale(player, fiveForFour(slots)));
    ++player.inventorySlotsAdditional;
    EXPECT_FALSE(isForSale(player, slots));
    EXPECT_TRUE(isForSale(player, gold));
}

TEST_F(PurchasesTest, AProductGoesToTheParkedInventoryDuringALesson) {
    // During a lesson the player's own belongings are parked here and the inventory in use belongs
    // to the lesson, so a purchase put there would be lost with it.
    player.inventorySave = player.inventory;
    const Inventory lesson = player.inventory;
    RecipeResolver recipes{catalogues.gear, tuning, random, log};

    const Grant grant = awardStoreProduct(player, StoreKey::starterpack, recipes, tuning);
    EXPECT_EQ(player.inventory, lesson);
    EXPECT_EQ(player.inventorySave->platinum, lesson.platinum + tuning.storePrices[StoreKey::starterpack].quantity);
    EXPECT_THAT(grant.chestItems, testing::SizeIs(1));
    // The parked inventory held no items before, so it now holds just those of the chest.
    EXPECT_EQ(player.inventorySave->items, grant.chestItems);
}

}  // namespace
}  // namespace model
