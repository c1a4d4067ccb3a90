/*
 * Buys from the shop's lists and checks price, delivery, save and report of each purchase. A test
 * fills the purse, opens a list, presses a row to get its offer and accepts that with pressOffer,
 * which also checks that the screen is locked. waitUntilUnlocked then marks the end of the
 * purchase, and only after it can the next row be pressed. Results are mostly read from the saved
 * player, so goods that were handed over but not saved would be noticed.
 */
#include "screens/shop/shop_fixture.h"

namespace shop {
namespace {

using kit::ShopList;
using model::PlayerInfo;
using model::StoreKey;

// Ties a price entry to its row on the screen and to a number that the purchase must raise by
// exactly gain.
struct Goods {
    StoreKey key;
    const char* row;
    /// What the purchase raises, and by how much.
    int (*measure)(const PlayerInfo&);
    int gain;
};

int craftedItems(const PlayerInfo& player) {
    return static_cast<int>(std::ranges::count(player.inventory.items, true, &model::InventoryItem::crafted));
}

// Everything that is not crafted, so that each item counts in exactly one of the two functions and
// a chest giving the wrong kind is noticed.
int recipeItems(const PlayerInfo& player) {
    return static_cast<int>(player.inventory.items.size()) - craftedItems(player);
}

// Restored stamina is measured as a whole-number quotient: 0 while any is missing and 1 when full,
// so a partial refill does not count as the gain of 1.
constexpr Goods allGoods[]{
    {StoreKey::platinumChest, "Platinum\nChest", craftedItems, 1},
    {StoreKey::goldChest, "Gold\nChest", craftedItems, 1},
    {StoreKey::bronzeChest, "Bronze\nChest", recipeItems, 1},
    {StoreKey::backpackSlots, "Backpack\nSpace", [](const PlayerInfo& player) { return player.inventorySlots(); }, 5},
    {StoreKey::staminaRestore, "Restore\nStamina",
     [](const PlayerInfo& player) { return player.stamina / player.staminaMax; }, 1},
    {StoreKey::staminaAdd, "Increase\nStamina", [](const PlayerInfo& player) { return player.staminaMax; }, 1000},
    {StoreKey::gold, "Ten\nGold", [](const PlayerInfo& player) { return player.inventory.gold; }, 10},
};

class GoodsTest : public ShopTest {
protected:
    GoodsTest() {
        start();
        // Leaves the stamina refill something to do, and makes its measure start at 0.
        player().stamina = 0;
    }

    // Returns a reference to the counter of the currency this entry is priced in, so the same call
    // both fills the purse and reads it.
    int& purse(StoreKey key) { return inventory().*counterMember(entry(key).currency); }

    void pressOffer(int price) {
        // The space after the price keeps an offer for 1 from being taken for one for 10.
        press(fmt::format("BUY FOR {} ", price));
        // Nothing may take touches once the offer is accepted, or a second tap could buy again.
        EXPECT_THAT(driver().targets(), testing::IsEmpty());
    }
};

TEST_F(GoodsTest, EveryRowIsRefusedOneCoinShortAndBoughtForItsExactPrice) {
    openList(ShopList::items);
    for (const Goods& goods : allGoods) {
        SCOPED_TRACE(goods.row);
        const int price = entry(goods.key).price;
        // Serves both rounds: the refused purchase must leave this number as it is, and the paid
        // one must raise it by gain.
        const int before = goods.measure(player());

        purse(goods.key) = price - 1;
        pressRow(goods.row);
        pressOffer(price);
        ASSERT_TRUE(waitForText(goods.key == StoreKey::bronzeChest ? "Not Enough\nGold." : "Not Enough\nPlatinum."));
        press("CANCEL");
        ASSERT_TRUE(waitUntilUnlocked());
        EXPECT_EQ(purse(goods.key), price - 1);
        EXPECT_EQ(goods.measure(player()), before);

        purse(goods.key) = price;
        pressRow(goods.row);
        pressOffer(price);
        // A chest shows what it held and waits for OK; the other goods unlock the screen by
        // themselves.
        if (chestTierOf(entry(goods.key).item)) {
            press("OK");
        }
        ASSERT_TRUE(waitUntilUnlocked());
        const PlayerInfo saved = savedPlayer().value();
        EXPECT_EQ(saved.inventory.count(entry(goods.key).currency), 0);
        EXPECT_EQ(goods.measure(saved), before + goods.gain);
    }
    // One report for each row, although every row was tried twice: refusals are not reported.
    EXPECT_EQ(timesReported("itemBought"), std::ssize(allGoods));
}

TEST_F(GoodsTest, FiveChestsCostFourAndAreSavedBeforeTheFirstIsShown) {
    const int price = entry(StoreKey::goldChest).price * 4;
    inventory().platinum = price + 1;
    // Five items go beyond a base of one slot, and all of them must still be delivered.
    player().inventorySlotsBase = 1;
    openList(ShopList::items);
    pressRow("Gold\nChest");
    pressOffer(price);
    // The first chest is only now being shown, yet the save read next already holds all five items
    // and the reduced purse.
    ASSERT_TRUE(waitUntil([&] { return timesPlayed("recipeChest") == 1; }));

    const model::Inventory saved = savedPlayer().value().inventory;
    EXPECT_EQ(saved.platinum, 1);
    ASSERT_EQ(saved.items.size(), 5u);
    // The items are shown from the last one stored to the first, hence the reverse walk.
    for (auto item = saved.items.rbegin(); item != saved.items.rend(); ++item) {
        EXPECT_TRUE(waitForText(item->string.title));
        press("OK");
        wait(300ms);
    }
    EXPECT_TRUE(waitUntilUnlocked());
    // Showing the chests changes nothing more: the running inventory still equals the one saved
    // before.
    EXPECT_EQ(inventory(), saved);
    EXPECT_EQ(timesReported("itemBought"), 1);
}

TEST_F(GoodsTest, ALackOfFundsLeadsToThePlatinumListWithoutUnlockingOnTheWay) {
    // Enough for one chest but not for the bundle, which costs four.
    inventory().platinum = entry(StoreKey::goldChest).price;
    openList(ShopList::items);
    pressRow("Gold\nChest");
    press("Buy 4, get 1 Free");
    acknowledge("Not Enough");

    // Waits for the first moment at which anything takes touches. By then the item list must be
    // gone, so it was never usable in between.
    ASSERT_TRUE(waitUntil([&] { return !driver().targets().empty(); }));
    EXPECT_FALSE(hasText("Gold\nChest"));
    pressRow("Two");
    acknowledge("Has Been Added");
    EXPECT_TRUE(waitUntilUnlocked());
}

TEST_F(GoodsTest, ARefillCallsOffTheStaminaReminder) {
    inventory().platinum = 1;
    player().canSendNotifications = model::NotificationConsent::allowed;
    player().highestNormalDungeonCompleted = 2;
    // With no stamina left and the next level costing 1000, there is something to remind of.
    findLevel(player(), {.level = 3})->staminaCost = 1000;
    ui().notification.checkForStaminaReminder();
    // Makes sure that a reminder exists, as the final check would otherwise pass without the
    // refill doing anything.
    ASSERT_EQ(device().notifications.pending.size(), 1u);

    openList(ShopList::items);
    pressRow("Restore\nStamina");
    pressOffer(1);
    ASSERT_TRUE(waitUntilUnlocked());
    EXPECT_THAT(device().notifications.pending, testing::IsEmpty());
}

TEST_F(GoodsTest, TheLastSlotsThatFitAreSoldOnceAndTheRowThenGoes) {
    const StorePriceEntry& slots = entry(StoreKey::backpackSlots);
    inventory().platinum = 2 * slots.price;
    // Leaves room for exactly one more purchase, while the purse holds enough for two. The row
    // therefore goes for want of room and not of money.
    player().inventorySlotsAdditional = PlayerInfo::maxInventorySlotsAdditional - slots.quantity;
    openList(ShopList::items);
    pressRow("Backpack\nSpace");
    pressOffer(slots.price);
    ASSERT_TRUE(waitUntilUnlocked());
    EXPECT_EQ(player().inventorySlotsAdditional, PlayerInfo::maxInventorySlotsAdditional);
    EXPECT_EQ(inventory().platinum, slots.price);
    EXPECT_FALSE(hasText("Backpack\nSpace")) << "nothing more is sold for a price";
    EXPECT_TRUE(hasText("Platinum\nChest"));

    // The row must also stay away when the list is built anew, not just vanish after the purchase.
    openList(ShopList::items);
    EXPECT_FALSE(hasText("Backpack\nSpace"));
}

TEST_F(GoodsTest, TheEntryScreenLeadsToBothListsAndBack) {
    player().highestNormalDungeonCompleted = 6;
    ui().gotoScene(kit::scenes::storeA, kit::Change::mainMenu);
    press("ITEMS");
    ASSERT_TRUE(waitForText("Bronze\nChest"));
    const model::Range spread = ui().tuning.purchasedItemsVars.chests[model::ChestTier::platinum].qualitySpread;
    // Six dungeons are cleared, so the offer is worked out for the seventh: a low end of 2 would
    // read "Guaranteed +9".
    EXPECT_TRUE(hasText(fmt::format("Guaranteed +{}", spread.low + 7)));
    EXPECT_TRUE(hasText(fmt::format("Possible +{}", spread.high + 7)));

    press("Gold\nChest");
    // The back key leaves the offer open, since CANCEL can still be pressed after it.
    driver().key(engine::Key::back);
    press("CANCEL");
    press("BACK");
    press("PLATINUM");
    EXPECT_TRUE(waitForText("Ten Platinum"));
}

}  // namespace
}  // namespace shop
