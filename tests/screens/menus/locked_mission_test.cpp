#include "menu_test.h"
#include "model/progress.h"

namespace menus {
namespace {

namespace scenes = kit::scenes;

class LockedMissions : public MenuTest {
protected:
    // Read from the live tuning at each call, so a test that changes tollSkipPrice has to do so
    // before it fills the purse.
    int price() { return ui().tuning.purchasedItemsVars.tollSkipPrice; }
    // Asks the model rather than the screen, so it also answers after the menu has been left.
    bool missionPending() { return model::nextDungeonIsLockedMission(player(), ui().tuning, ui().log).has_value(); }
};

TEST_F(LockedMissions, CountsDownRemindsAndThenPlaysTheNextMissionForStaminaAlone) {
    reachLockedMission(10s);
    player().canSendNotifications = model::NotificationConsent::allowed;
    player().inventory.recipes.resize(ui().tuning.chestVars.maxRecipesForEntry);
    // With the first level clear, the second is the one to play: level 2 below, which is levels[1]
    // counted from 0.
    dungeon(DungeonKind::toll, 1).levels[0].status = ProgressStatus::clear;
    // The special list is asked for, yet the locked mission is what comes up.
    open(scenes::dungeonMenuA, {.dungeonsToLoad = DungeonKind::special});
    EXPECT_TRUE(hasText("Locked Missions"));
    EXPECT_TRUE(hasText("Complete"));
    EXPECT_FALSE(hasText("Mission 1"));
    EXPECT_EQ(player().staminaReminderScheduled, player().tollTime);

    ASSERT_TRUE(waitForText("00:00:00"));
    ASSERT_TRUE(waitForText("Ready Now!", 1100ms));
    EXPECT_EQ(timesPlayed("revive"), 1);
    EXPECT_FALSE(player().staminaReminderScheduled);

    const int stamina = player().stamina;
    tapText("Stamina Needed");
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->dungeonTypeLoaded, DungeonKind::toll);
    EXPECT_EQ(battle->dungeonLevelToLoad.level, 2);
    EXPECT_NEAR(player().stamina, stamina - dungeon(DungeonKind::toll, 1).levels[1].staminaCost, 1);
}

TEST_F(LockedMissions, UnlockingClearsTheDungeonSoThatTheNextOneComesUp) {
    reachLockedMission(200s);
    player().inventory.platinum = price();
    open(scenes::dungeonMenuA);
    tapText("Unlock All");
    wait(4s);
    EXPECT_TRUE(hasText("Normal Dungeons"));
    EXPECT_EQ(savedPlayer()->inventory.platinum, 0);
    EXPECT_TRUE(sentEvent("itemBought"));
    EXPECT_FALSE(missionPending());
    tap(togglePosition);
    EXPECT_TRUE(waitForText("Special Dungeons"));

    // Moving progress on to where the second toll dungeon starts locks the campaign again, so the
    // payment cleared just the first one.
    player().highestNormalDungeonCompleted = dungeon(DungeonKind::toll, 2).availableAtDungonLevel;
    EXPECT_TRUE(missionPending());
}

TEST_F(LockedMissions, WhileTheCoinsGoTheCountdownRunsOnAndTheToggleStillAnswers) {
    // Set before price() is first used: the purse then holds 16 for a charge of 8, and a second
    // charge would show as 0 instead of 8.
    ui().tuning.purchasedItemsVars.tollSkipPrice = 8;
    reachLockedMission(3s);
    player().inventory.platinum = 2 * price();
    open(scenes::dungeonMenuA);
    tapText("Unlock All");
    press(togglePosition);
    EXPECT_TRUE(showsPopup("specialDungeons1"));
    press("OK");
    // Closing the notice enables the screen again, but not the button that is being paid.
    const int coins = timesPlayed("coin");
    tapText("Unlock All");
    wait(100ms);
    EXPECT_EQ(timesPlayed("coin"), coins);

    // The wait ends before the last of the eight coins has gone.
    wait(1s);
    EXPECT_EQ(timesPlayed("revive"), 1);
    // The mission has become ready in the middle of the payment and the purse still holds all 16,
    // so platinum is not taken coin by coin.
    EXPECT_EQ(player().inventory.platinum, 2 * price());
    wait(3s);
    EXPECT_TRUE(hasText("Normal Dungeons"));
    EXPECT_EQ(player().inventory.platinum, price());
    EXPECT_EQ(timesPlayed("revive"), 1);
}

TEST_F(LockedMissions, LeavingDuringTheUnlockChargesAndClearsBothOrNeither) {
    // Ten passes leave the menu 0 to 900 ms after the tap, to catch the payment at different
    // stages.
    for (Time delay = 0ms; delay < 1s; delay += 100ms) {
        reachLockedMission(200s);
        // The veteran's set-up rebuilds just the normal list, so a toll dungeon cleared in one
        // pass would otherwise still be clear in the next.
        cacheFrom(DungeonKind::toll, 1);
        player().inventory.platinum = price();
        open(scenes::dungeonMenuA);
        tapText("Unlock All");
        wait(delay);
        tapText("BACK");
        wait(2s);
        // Either the mission is still locked and the full price is left, or it is cleared and
        // nothing is; a partly spent purse fails in both cases.
        EXPECT_EQ(player().inventory.platinum, missionPending() ? price() : 0) << delay.count();
    }
}

TEST_F(LockedMissions, TooLittlePlatinumLeadsToTheShop) {
    reachLockedMission(200s);
    player().inventory.platinum = price() - 1;
    open(scenes::dungeonMenuA);
    press("Unlock All");
    press("CANCEL");
    press("Unlock All");
    // Tapped without the 500 ms that press would add, because the check at 400 ms must fall while
    // the screen is still changing and takes no touches.
    tapText("OK");
    wait(400ms);
    EXPECT_EQ(targetCount(), 0U);
    wait(200ms);
    EXPECT_TRUE(itemStore && itemStore->itemsToLoad == kit::ShopList::currency);
    EXPECT_EQ(player().inventory.platinum, price() - 1);
}

TEST_F(LockedMissions, AMissionThatIsReadyNeverCostsPlatinumEvenIfTheClockGoesBack) {
    reachLockedMission(-5s);
    player().inventory.platinum = price();
    open(scenes::dungeonMenuA);
    // The menu opened with the mission ready; now tollTime lies almost an hour ahead, as if the
    // clock had been put back. The purse holds the full price, but the tap must still start the
    // battle.
    player().tollTime += 1h;
    press("Stamina Needed");
    EXPECT_TRUE(battle);
}

TEST_F(LockedMissions, LowStaminaOffersTheShopWithoutEndingTheLesson) {
    reachLockedMission(-5s);
    markPending({Tutorial::lowStamina});
    player().stamina = 0;
    open(scenes::dungeonMenuA);
    // The second round shows that cancelling has not used up the popup.
    for (int attempt = 0; attempt < 2; ++attempt) {
        press("Stamina Needed");
        ASSERT_TRUE(showsPopup("lowStamina5"));
        press("CANCEL");
    }
    EXPECT_TRUE(player().tutorials.isPending(Tutorial::lowStamina));
    EXPECT_FALSE(battle);
}

TEST_F(LockedMissions, TheSpecialDungeonsAndTheirGuideHaveToWait) {
    reachLockedMission(200s);
    markPending({Tutorial::specialDungeonGuide});
    // Even a direct request for the guide gives way to the locked mission, and the guide stays
    // pending for a later visit.
    open(scenes::dungeonMenuA, {.specialDungeonGuide = true});
    press(togglePosition);
    EXPECT_TRUE(showsPopup("specialDungeons1"));
    press("OK");
    EXPECT_TRUE(hasText("Locked Missions"));
    press("BACK");
    EXPECT_EQ(driver().scene(), "code.mainMenu");
    EXPECT_TRUE(player().tutorials.isPending(Tutorial::specialDungeonGuide));
}

}  // namespace
}  // namespace menus
