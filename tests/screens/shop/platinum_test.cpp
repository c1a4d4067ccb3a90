/*
 * Buys packs from the shop's platinum list by touch against a simulated store, then compares the
 * screen, the live player and the save on file. Where a test bends the store's listings, it does
 * so before opening the list, because entering builds the shop afresh. The battle tests reach the
 * store through a lost battle with no platinum left. The phone tests begin with zero platinum
 * saved and the list open, so their expected totals are absolute, and several relaunch the game to
 * see what becomes of a purchase across a restart.
 */
#include <filesystem>

#include "screens/shop/shop_fixture.h"

namespace shop {
namespace {

using kit::ShopList;
using model::StoreKey;
using platform::SystemOs;
using platform::TransactionState;
using testing::ElementsAre;
using testing::IsEmpty;

using PlatinumListTest = ShopTest;

TEST_F(PlatinumListTest, ADesktopSimulatesAStoreWithFewerPacks) {
    start(SystemOs::win);
    const int platinum = inventory().platinum;
    openList(ShopList::currency);
    EXPECT_FALSE(hasText("One"));
    EXPECT_FALSE(hasText("Starter Pack"));

    pressRow("Ten Platinum");
    acknowledge("Has Been Added");
    ASSERT_TRUE(waitUntilUnlocked());
    EXPECT_EQ(timesPlayed("coin"), 5);
    EXPECT_EQ(savedPlayer()->inventory.platinum, platinum + 10);
    // The fields not named here keep their defaults, so this also demands that a simulated
    // purchase leaves no receipt or signature in the record.
    EXPECT_THAT(savedPlayer()->purchases,
                ElementsAre(model::PurchaseRecord{.productIdentifier = "com.quillfen.dunmarrow.platinumten"}));
    EXPECT_FALSE(store().startedAs);
    EXPECT_TRUE(logged("Contacting store to purchase com.quillfen.dunmarrow.platinumten"));
}

TEST_F(PlatinumListTest, TheStoreDecidesWhichPacksShowAndTheirPrices) {
    start(SystemOs::iPhone);
    store().listings["platinumone"].title = "inactive pack";
    store().listings.erase("platinumtwo");
    store().listings["platinumthree"].price = "3,49 EUR";
    openList(ShopList::currency);
    EXPECT_FALSE(hasText("One"));
    EXPECT_FALSE(hasText("Two"));
    EXPECT_TRUE(hasText("3,49 EUR"));
}

TEST_F(PlatinumListTest, AStoreThatCannotBeUsedLeadsBackToTheEntryScreen) {
    // Each case pairs a platform with one way to spoil its store. The winPhone entry changes
    // nothing, as that platform is expected to end at the same message with its store untouched.
    const std::pair<SystemOs, void (*)(host::LocalStore&)> cases[]{
        {SystemOs::android, [](host::LocalStore& store) { store.active = false; }},
        {SystemOs::android, [](host::LocalStore& store) { store.loadsProducts = false; }},
        {SystemOs::iPhone, [](host::LocalStore& store) { store.makesPurchases = false; }},
        {SystemOs::iPhone, [](host::LocalStore& store) { store.listings.clear(); }},
        {SystemOs::winPhone, [](host::LocalStore&) {}},
    };
    for (const auto& [os, spoil] : cases) {
        start(os);
        spoil(store());
        makeOffer();
        // The plain enter is used because openList would wait for BACK to take a tap, while here
        // the message is what has to come up.
        enter(ShopList::currency);
        acknowledge("Not Currently");
        EXPECT_TRUE(waitForScene("code.storeA"));
        EXPECT_FALSE(player().starterPackOffered) << "an offer that was never seen is put off";
    }
}

TEST_F(PlatinumListTest, ARetryIgnoresTheAnswerToTheLoadThatTimedOut) {
    start(SystemOs::android);
    // The first load would fail at 35 s, but the screen has to give up by 31 s, so the time-out
    // cannot be that failure arriving. If it comes at 30 s, the retry's answer is due at about 36
    // s and the stale failure lands at 35 s, while the second load is still waiting. A screen that
    // took any answer as its own would fail there.
    store().behaviour = {.delay = 35s, .failing = true};
    enter(ShopList::currency);
    ASSERT_TRUE(waitForText("Timed Out", 31s));

    store().behaviour = {.delay = 6s};
    press("RETRY");
    EXPECT_TRUE(waitForText("Fetching Items"));
    EXPECT_TRUE(waitUntilUnlocked());
    EXPECT_TRUE(hasText("One"));
}

TEST_F(PlatinumListTest, TheStarterPackIsSavedWholeBeforeItIsShown) {
    start(SystemOs::android);
    makeOffer();
    player().stamina = 0;
    // A copy, because the purchase changes the live player and the sums below need the values from
    // before it.
    const model::PlayerInfo before = player();
    enter(ShopList::currency);
    ASSERT_TRUE(waitForText("Buy\nNow!"));
    EXPECT_EQ(savedPlayer()->starterPackShows, 0);
    press("Buy\nNow!");
    ASSERT_TRUE(waitForText("Has Been Added"));

    // Read while the message is still up and before OK is pressed: platinum, gold, slots, stamina
    // and the item must all be on file by then, so that quitting during the animation loses none
    // of them.
    const model::PlayerInfo saved = savedPlayer().value();
    EXPECT_EQ(saved.inventory.platinum, before.inventory.platinum + entry(StoreKey::starterpack).quantity);
    EXPECT_EQ(saved.inventory.gold, before.inventory.gold + entry(StoreKey::starterpack).bonusQuantity);
    EXPECT_EQ(saved.inventorySlots(), before.inventorySlots() + 5);
    EXPECT_EQ(saved.stamina, before.staminaMax + 1000);
    ASSERT_EQ(saved.inventory.items.size(), 1u);

    // The meter takes the stamina as it flies in: first the larger meter, then the refill.
    std::vector<std::string> meter{staminaShown()};
    press("OK");
    const std::string card = saved.inventory.items[0].string.title;
    // The condition runs again and again while the card is awaited, and doubles as a recorder: a
    // text is kept only when it differs from the last one, so the list holds the changes of the
    // meter and not its frames.
    ASSERT_TRUE(waitUntil([&] {
        if (meter.back() != staminaShown()) {
            meter.push_back(staminaShown());
        }
        return hasText(card);
    }));
    const auto shown = [&](int stamina) { return std::to_string(model::shownStamina(stamina, ui().tuning)); };
    // Stamina was set to 0 but may have refilled a little since, so the expected current value is
    // cut from the first text seen. From "0 / 20", for example, this takes "0".
    const std::string regained = meter.front().substr(0, meter.front().find(' '));
    EXPECT_THAT(meter,
                ElementsAre(regained + " / " + shown(before.staminaMax), regained + " / " + shown(saved.staminaMax),
                            shown(saved.staminaMax) + " / " + shown(saved.staminaMax)));
    acknowledge(card);
    ASSERT_TRUE(waitUntilUnlocked());
    // Once the card is acknowledged, the live player must have caught up with what was saved
    // before the animation.
    EXPECT_EQ(inventory(), saved.inventory);
    EXPECT_EQ(player().staminaMax, saved.staminaMax);
    EXPECT_EQ(timesReported("moneySpent"), 1);
    EXPECT_EQ(timesReported("itemBought"), 0);
    EXPECT_FALSE(hasText("Starter Pack")) << "its row has moved to the end";
    // pressRow scrolls until it finds the row, and the second message shows that the pack can be
    // bought again.
    pressRow("Starter Pack");
    EXPECT_TRUE(waitForText("Has Been Added"));
}

TEST_F(PlatinumListTest, AnOfferThatRunsOutKeepsItsRowOnlyForThisVisit) {
    start();
    makeOffer(10s);
    enter(ShopList::currency);
    press("CANCEL");
    EXPECT_TRUE(waitForText("00:00:00"));
    // At zero the row still takes a tap. Only entering the shop again, below, drops it.
    EXPECT_TRUE(takesTap("Starter Pack"));

    openList(ShopList::currency);
    EXPECT_FALSE(hasText("Starter Pack"));
}

class ContinueTest : public ShopTest {
protected:
    // Loses a battle and takes the paid way on, which leads to the store because there is no
    // platinum to pay with. A fatal assertion in here ends only this helper, not the test that
    // called it.
    void loseAndGoShopping() {
        // Done before the battle opens, so that no lesson stands between the drags and the defeat.
        for (const model::Tutorial flag : model::allOf<model::Tutorial>) {
            player().tutorials.markDone(flag);
        }
        inventory().platinum = 0;
        ui().gotoScene(kit::scenes::enterDungeon, kit::Change::toDungeon);
        // Drags on until the offer to continue appears. The limit of 500 keeps a battle that never
        // ends from hanging the run; the press below then fails by its own time limit.
        for (int swipes = 0; swipes < 500 && !findText("Continue?"); ++swipes) {
            driver().drag({192, 620}, {192, 480}, 200ms);
        }
        // The button is labelled with the price alone, so its text comes from the tuning.
        press(std::to_string(ui().tuning.purchasedItemsVars.continueGamePrice));
        press("BUY");
        ASSERT_TRUE(waitForScene("code.itemStore"));
    }
};

TEST_F(ContinueTest, ALostBattleGoesOnWithBoughtPlatinum) {
    start();
    loseAndGoShopping();
    pressRow("Two");
    acknowledge("Has Been Added");
    press("BACK");
    ASSERT_TRUE(waitForScene("code.enterDungeon"));
    // Watches for three seconds that the defeat stays away, since a single look could come too
    // early.
    EXPECT_FALSE(waitForText("Battle Lost", 3s));
    // The two platinum bought, less one for going on, leave 1 on file.
    EXPECT_EQ(savedPlayer()->inventory.platinum, 1);
}

TEST_F(ContinueTest, AFailingStoreLeadsBackToTheBattle) {
    start(SystemOs::android);
    // The flag stays set, so RETRY meets a failing store as well and the player is sent back to
    // the battle.
    store().behaviour.failing = true;
    loseAndGoShopping();
    press("RETRY");
    EXPECT_TRUE(waitForScene("code.enterDungeon"));
    EXPECT_TRUE(waitForText("Battle Lost"));
}

/// On both phones.
class PurchaseTest : public ShopTest, public testing::WithParamInterface<SystemOs> {
protected:
    // Saves the zero platinum too, so that a relaunch starts from it and expectGranted can take
    // absolute totals. A fatal failure in a fixture's constructor keeps the test body from
    // running.
    PurchaseTest() {
        start(GetParam());
        inventory().platinum = 0;
        ui().savePlayerInfo();
        openList(ShopList::currency);
    }

    // Phone identifiers carry a platform part before the product, as in "android.platinumfive";
    // the desktop identifier checked earlier has none.
    std::string identifierOf(std::string_view product) const {
        return fmt::format("com.quillfen.dunmarrow.{}.{}", isAndroid() ? "android" : "iphone", product);
    }
    bool isAndroid() const { return GetParam() == SystemOs::android; }

    // The second argument counts records, not platinum: a purchase that grants nothing may still
    // leave a record. Live and saved amounts are compared separately, so a grant that was never
    // saved shows up.
    void expectGranted(int platinum, std::size_t purchases) {
        EXPECT_EQ(inventory().platinum, platinum);
        EXPECT_EQ(savedPlayer()->inventory.platinum, platinum);
        EXPECT_EQ(savedPlayer()->purchases.size(), purchases);
    }

    // Ends the game without further ado and starts it on the same platform and device. The two
    // seconds on another screen give transactions the store still holds time to arrive, so they
    // are granted away from the platinum list.
    void relaunch() {
        start(GetParam());
        ui().gotoScene(kit::scenes::storeA, kit::Change::titleScreen);
        wait(2s);
    }
};

TEST_P(PurchaseTest, EveryPackIsBought) {
    const int gold = inventory().gold;
    for (const char* row :
         {"One", "Two", "Three", "Four", "Five", "Ten Platinum", "20 Platinum", "Fifty Platinum", "100 Platinum"}) {
        pressRow(row);
        acknowledge("Has Been Added");
        ASSERT_TRUE(waitUntilUnlocked());
    }
    // 1 + 2 + 3 + 4 + 5 + 10 + 20 + 50 + 100 makes 195 platinum, with one record for each of the
    // nine packs.
    expectGranted(195, 9);
    EXPECT_EQ(inventory().gold, gold + 165);
    // On Android each pack is also consumed and accounts for two finished transactions, 18 in all.
    // On iPhone there is one for each pack and no consumption.
    EXPECT_EQ(store().consumptions.size(), isAndroid() ? 9u : 0u);
    EXPECT_EQ(store().finished.size(), isAndroid() ? 18u : 9u);

    // The log line has the identifier without its platform part, while the record below keeps it.
    EXPECT_TRUE(logged("Contacting store to purchase com.quillfen.dunmarrow.platinumonehundred"));
    const model::PurchaseRecord record = savedPlayer()->purchases.at(0);
    EXPECT_EQ(record.productIdentifier, identifierOf("platinumone"));
    EXPECT_EQ(record.consumedReceipt.empty(), !isAndroid());
    // Receipts and signatures belong in the record and must stay out of the log.
    EXPECT_FALSE(logged(record.originalReceipt));
    EXPECT_FALSE(logged(record.signature));
}

TEST_P(PurchaseTest, WhatIsNotPaidIsNotGranted) {
    const std::pair<std::optional<TransactionState>, const char*> cases[]{
        {TransactionState::cancelled, "Cancelled"}, {TransactionState::failed, "Cancelled"},
        {TransactionState::unknown, "An Unknown"},  {TransactionState::refunded, "An Unknown"},
        {TransactionState::restored, "An Unknown"}, {std::nullopt, "An Unknown"},
    };
    for (const auto& [outcome, message] : cases) {
        store().outcome = outcome;
        pressRow("Two");
        acknowledge(message);
        ASSERT_TRUE(waitUntilUnlocked());
    }
    // Unpaid transactions have to be finished too, one for each case. The relaunch then confirms
    // that none of them turns into a grant later.
    EXPECT_EQ(store().finished.size(), std::size(cases));
    relaunch();
    expectGranted(0, 0);
}

TEST_P(PurchaseTest, ALateAnswerIsGrantedOnWhicheverScreenIsOpen) {
    // The message has to come before the answer due at 40 s. If it comes at 30 s, the 12 s waited
    // below carry the clock past that answer, by which time the list has been left.
    store().behaviour.delay = 40s;
    pressRow("Three");
    acknowledge("An Unknown");
    press("BACK");
    wait(12s);
    EXPECT_EQ(driver().scene(), "code.storeA");
    expectGranted(3, 1);
    EXPECT_TRUE(hasText("3"));
}

TEST_P(PurchaseTest, TransactionsThatComeTogetherOrTwiceAreEachGrantedOnce) {
    pressRow("Two");
    store().report(TransactionState::purchased, identifierOf("platinumfive"));
    ASSERT_TRUE(waitForText("Has Been Added"));
    // Iterates over a copy, because delivering a transaction may lengthen the store's own list and
    // invalidate its iterators.
    for (const platform::Transaction& transaction : std::vector(store().finished)) {
        store().deliver(transaction);
    }
    press("OK");
    // Both messages have the same text, so the pause lets the first one go before the second is
    // looked for.
    wait(300ms);
    acknowledge("Has Been Added");
    ASSERT_TRUE(waitUntilUnlocked());
    EXPECT_FALSE(waitForText("OK", 3s));
    // 2 + 5 makes 7 platinum in two records, although the finished transactions were delivered
    // again.
    expectGranted(7, 2);
}

TEST_P(PurchaseTest, AQuitAtAnyStepNeitherLosesNorDoublesAPurchase) {
    std::size_t purchases = 0;
    // The delays spread the quit over the steps of a purchase. Rounds build on each other: after
    // the third there must be 6 platinum and three records, so both a lost and a doubled grant
    // break the sum.
    for (const Time quitAfter : {0ms, 100ms, 250ms, 450ms, 1500ms}) {
        SCOPED_TRACE(quitAfter.count());
        pressRow("Two");
        wait(quitAfter);
        relaunch();
        ++purchases;
        expectGranted(2 * static_cast<int>(purchases), purchases);
        openList(ShopList::currency);
    }
}

TEST_P(PurchaseTest, APurchaseThatCannotBeSavedStaysWithTheStore) {
    const std::filesystem::path obstacle = options.game.saveDirectory / "upLink.dat.tmp";
    // A directory standing where the temporary save file belongs makes the write fail, and the one
    // inside it keeps it from being removed as an empty directory.
    std::filesystem::create_directories(obstacle / "in the way");
    pressRow("Two");
    acknowledge("Has Been Added");
    // A transaction may be finished or consumed only after its grant is on file. Left open, it
    // comes again after the relaunch, when saving works.
    EXPECT_THAT(store().finished, IsEmpty());
    EXPECT_THAT(store().consumptions, IsEmpty());

    std::filesystem::remove_all(obstacle);
    relaunch();
    expectGranted(2, 1);
}

TEST_P(PurchaseTest, APaidPurchaseIsCompleteEvenIfTheStoreThenFallsSilent) {
    pressRow("Two");
    // Set after the tap, so that the purchase has already been asked for.
    store().behaviour.silent = true;
    acknowledge("Has Been Added");
    expectGranted(2, 1);
}

TEST_P(PurchaseTest, AnUnknownProductIsRecordedAndReportedAsAnError) {
    store().report(TransactionState::purchased, identifierOf("dragonegg"));
    acknowledge("An Unknown");
    EXPECT_TRUE(waitUntilUnlocked());
    // No platinum can be worked out for the product, yet the payment leaves its record.
    expectGranted(0, 1);
}

// Names each instance after its platform. GoogleTest needs these names to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Phones, PurchaseTest, testing::Values(SystemOs::android, SystemOs::iPhone),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace shop
