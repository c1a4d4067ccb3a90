/*
 * Brings the party down, by an overflowing board or directly, and follows what the "Continue?"
 * offer leads to: a revival for platinum, a detour through the shop, or the loss of the level. The
 * fixture's constructor already has the fight running. goShopping and comeBack belong together:
 * the first leaves for the shop, the second returns with comeBackToGame set, and the platinum held
 * at that moment decides the outcome.
 */
#include "screens/battle/battle_screen_test.h"

namespace battle {
namespace {

class DefeatTest : public BattleScreenTest {
protected:
    DefeatTest() {
        beginAsVeteran();
        fight({wave({"wasp"})});
    }

    void answerOffer(bool accept) {
        ASSERT_TRUE(waitForText("Continue?"));
        wait(500ms);
        if (accept) {
            tap({192, 395});
        } else {
            tapText("CANCEL");
        }
    }

    void goShopping() {
        killParty();
        answerOffer(true);
        wait(500ms);
        tapText("BUY");
        ASSERT_TRUE(waitForScene(kit::scenes::itemStore.name));
        EXPECT_TRUE(itemStore->comeBackToGame);
        wait(10s);
    }

    void comeBack() {
        ui().gotoScene(kit::scenes::enterDungeon, kit::Change::backToGame, {.comeBackToGame = true});
        ASSERT_TRUE(waitForScene(kit::scenes::enterDungeon.name));
    }
};

TEST_F(DefeatTest, AnOverflowingBoardLosesTheLevel) {
    ASSERT_TRUE(waitUntil([this] {
        // The condition also does the playing: whenever it is polled with the board running, it
        // swipes in more tiles until the overflow fells the party.
        if (!isBoardPaused()) {
            swipe();
        }
        return state().battleStats.isPartyDown();
    }));
    answerOffer(false);
    ASSERT_TRUE(waitForText("Battle Lost"));
    EXPECT_TRUE(staysPaused(5s));
    EXPECT_TRUE(waitForScene(kit::scenes::dungeonMenuA.name, 1500ms));
    EXPECT_EQ(player().lastDungeonFailed, arena);
}

TEST_F(DefeatTest, TheOfferSaysWhatARevivalCosts) {
    killParty();
    EXPECT_TRUE(waitForText("Your Raiders have met defeat, but they can be revived for one platinum only!"));
}

TEST_F(DefeatTest, PlatinumRevivesThePartyInTheSameWave) {
    player().inventory.platinum = 1;
    killParty();
    answerOffer(true);
    ASSERT_TRUE(waitForBoard());
    for (const model::RaiderStats& raider : state().battleStats.raiders) {
        EXPECT_TRUE(raider.isAlive);
        EXPECT_EQ(raider.health.current, raider.health.max);
    }
    EXPECT_EQ(player().hintTracker[model::Hint::reviveCharacter].revival, 3);
    EXPECT_EQ(savedPlayer()->inventory.platinum, 0);
}

TEST_F(DefeatTest, PlatinumBoughtInTheShopIsSpentOnTheWayBack) {
    goShopping();
    player().inventory.platinum = 5;
    comeBack();
    EXPECT_TRUE(waitForBoard());
    // Five bought less one for the revival leaves 4. The tries stay at 1, so coming back does not
    // count as a new entry.
    EXPECT_EQ(player().inventory.platinum, 4);
    EXPECT_EQ(state().currentLevel().tries, 1);
}

TEST_F(DefeatTest, ComingBackEmptyHandedLoses) {
    goShopping();
    comeBack();
    ASSERT_TRUE(waitForText("Battle Lost"));
    // Without a touch, the overflow test above allows 6.5 s until the menu; after this tap it must
    // come within 600 ms.
    tap({192, 510});
    EXPECT_TRUE(waitForScene(kit::scenes::dungeonMenuA.name, 600ms));
}

TEST_F(DefeatTest, FallingWithTheLastMonsterWinsOnlyAfterTheContinue) {
    player().inventory.platinum = 1;
    killParty();
    killMonsters();
    // Long enough for a victory to show if it did not wait for the offer's answer.
    wait(8s);
    EXPECT_FALSE(hasText("Dungeon Clear"));
    answerOffer(true);
    EXPECT_TRUE(staysPaused(6s));
    EXPECT_TRUE(hasText("Dungeon Clear"));
    EXPECT_EQ(timesPlayed("gameWin"), 1);
}

TEST_F(DefeatTest, FallingWithTheLastMonsterAndDecliningOnlyLoses) {
    killParty();
    killMonsters();
    answerOffer(false);
    ASSERT_TRUE(waitForScene(kit::scenes::dungeonMenuA.name));
    EXPECT_EQ(timesPlayed("gameWin"), 0);
    EXPECT_FALSE(model::bestTime(player(), arena));
}

}  // namespace
}  // namespace battle
