/*
 * Follows a press on a level row to its outcome: a battle, a question, a lesson or a refusal with
 * an offer of help. Tests set the player's stamina, gear, recipes and pending tutorials, open a
 * dungeon's levels and press a row, then read `battle`, `backpack` and `itemStore` to see where it
 * led. Lessons come once, so a second press after one shows the plain offer instead. The status
 * texts and the choice of guided row are checked by calling their functions directly.
 */
#include "menu_test.h"
#include "model/formulas.h"
#include "screens/menus/guidance.h"
#include "screens/menus/row_texts.h"

namespace menus {
namespace {

using model::NotificationConsent;

class LevelChoice : public MenuTest {
protected:
    /// Steps through a lesson, a popup key at a time; an empty key stands for an arrow with NEXT.
    void followLesson(const std::vector<std::string>& steps) {
        // Each step must leave a single target, so the player cannot stray from the lesson. The
        // steps have to be given in order, because the press that ends one brings up the next.
        for (const std::string& key : steps) {
            ASSERT_TRUE(key.empty() ? hasText("NEXT") : showsPopup(key));
            ASSERT_EQ(targetCount(), 1U) << key;
            press(key.empty() ? engine::Vec2{30, 20} : findText("OK")->centre());
        }
    }
};

TEST_F(LevelChoice, TheStatusLineTellsHowTheLevelHasGone) {
    veteran();
    std::vector<model::DungeonLevel>& levels = dungeon(DungeonKind::normal, 1).levels;
    const auto status = [&](const model::DungeonLevel& level) {
        // The status is the third line of a row. Leading spaces in its label are cut and the value
        // is joined on, so the expected texts below keep the value's trailing space.
        const LevelRowLine line = pickLevelRowLines(level, player(), ui().tuning, ui().texts)[2];
        return line.label.substr(line.label.find_first_not_of(' ')) + line.value;
    };
    EXPECT_EQ(status(levels[0]), "New! ??? ");
    // Both levels get the same status but read differently: the first says Continue! while the
    // second tells its number of battles.
    levels[0].status = levels[1].status = ProgressStatus::entered;
    EXPECT_EQ(status(levels[0]), "Continue! ??? ");
    EXPECT_EQ(status(levels[1]), "Battles 3 ");

    levels[0].status = ProgressStatus::clear;
    for (const auto& [overPar, text] :
         {std::pair(-1500ms, "Above Par! 1.5"), {0ms, "On Par! ---"}, {12345ms, "Below Par 12.34"}}) {
        // The time is set relative to par: 1500 ms under shows 1.5, an exact match shows dashes,
        // and 12345 ms over shows 12.34.
        player().dungeonTimes[DungeonKind::normal][1][1] = levels[0].par + overPar;
        EXPECT_EQ(status(levels[0]), text);
    }
}

TEST_F(LevelChoice, EveryLevelsNameFitsItsPlank) {
    const auto expectNamesToFit = [&] {
        for (const auto& [text, box] : driver().texts()) {
            // Names are recognised by position alone: they start left of 30, between heights 130
            // and 550. Other texts pass unchecked. If the rows move, these bounds must move too,
            // or the test will check nothing.
            const bool isName = box.left < 30 && box.top > 130 && box.bottom < 550;
            EXPECT_TRUE(!isName || (box.right <= 192 && box.height() <= 70)) << text;
        }
    };
    veteran();
    for (const DungeonKind kind : {DungeonKind::normal, DungeonKind::special}) {
        for (int number = 1; number <= ui().catalogues.dungeons.count(kind); ++number) {
            // The dungeon has to be in the player's cached list before its levels can be opened.
            cacheFrom(kind, number);
            openLevels(number, kind);
            expectNamesToFit();
            // Brings the lower rows into the band that is checked.
            driver().drag({100, 520}, {100, 220}, 100ms);
            expectNamesToFit();
        }
    }
}

TEST_F(LevelChoice, NothingWorksUntilTheLastRowHasArrived) {
    veteran();
    ui().gotoScene(kit::scenes::dungeonMenuB, kit::Change::forward);
    // The last row arrives between 1250 and 1350 ms after the call, so scene changes that alter
    // the timing must keep these waits on either side of it.
    wait(1250ms);
    EXPECT_EQ(targetCount(), 0U);
    wait(100ms);
    EXPECT_EQ(targetCount(), 5U) << "three rows, the list and BACK";
    EXPECT_EQ(timesPlayed("crankStart"), 1);
}

TEST_F(LevelChoice, AClearedNormalLevelAsksBeforeItCharges) {
    veteran(1);
    openLevels(1);
    const int stamina = player().stamina;
    pressRow(1);
    press("CANCEL");
    EXPECT_EQ(player().stamina, stamina);

    pressRow(1);
    press("GO");
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->dungeonLevelToLoad, dungeon(DungeonKind::normal, 1).levels[1].id);
    // Checked to within 2 points, unlike the cancelled press above, which must leave stamina
    // exactly as it was.
    EXPECT_NEAR(player().stamina, stamina - dungeon(DungeonKind::normal, 1).levels[1].staminaCost, 2);
    EXPECT_TRUE(sentEvent("staminaUsed"));
}

TEST_F(LevelChoice, ASpecialLevelCostsByThePartysGearAndNeverAsks) {
    veteran(20);
    // Cleared first, because a cleared normal level would ask; here the battle starts from the row
    // press with no GO.
    clear(dungeon(DungeonKind::special, 1));
    openLevels(1, DungeonKind::special);
    const int offset = ui().tuning.levelVars.staminaSpecialDungeonCostOffSet[model::Difficulty::hard];
    // Worked out before the press, while stamina is still untouched. The cost follows the party's
    // gear level plus the offset for hard, and not a cost stored with the level.
    const int expected = player().stamina - model::calculateStaminaCost(player().gearLevel + offset, ui().tuning);
    pressRow(1);
    ASSERT_TRUE(battle);
    EXPECT_EQ(battle->dungeonTypeLoaded, DungeonKind::special);
    EXPECT_NEAR(player().stamina, expected, 2);
}

TEST_F(LevelChoice, GuidesToALevelOnlyWhenThereIsOne) {
    using enum Tutorial;
    // The earliest pending lesson decides: dungeon1 gives row 0, dungeon2 row 1 and dungeon6 row
    // 2. With two rows, row 2 does not exist and nothing is guided. The last two cases show that
    // dungeon6 and inventoryBasics1 must both be pending.
    const struct {
        std::vector<Tutorial> pending;
        std::size_t rows;
        std::optional<std::size_t> guided;
    } cases[] = {
        {{dungeon1, dungeon2, dungeon6, inventoryBasics1}, 3, 0},
        {{dungeon2, dungeon6, inventoryBasics1}, 3, 1},
        {{dungeon6, inventoryBasics1}, 3, 2},
        {{dungeon6, inventoryBasics1}, 2, {}},
        {{dungeon6}, 3, {}},
        {{inventoryBasics1}, 3, {}},
    };
    for (const auto& each : cases) {
        veteran();
        markPending(each.pending);
        EXPECT_EQ(guidedLevelRow(player().tutorials, each.rows), each.guided) << "case " << &each - cases;
    }
}

TEST_F(LevelChoice, ARefusalUnderTheFirstPlayLockGivesTheGuidedRowBack) {
    veteran();
    markPending({Tutorial::dungeon2, Tutorial::dungeon6});
    // With reminders already allowed, the refusal has no reason to ask for them.
    player().canSendNotifications = NotificationConsent::allowed;
    player().stamina = 0;
    openLevels(1);
    pressRow(1);
    press("CANCEL");
    // The one target is the guided row again, and the press on it after the refill starts the
    // battle.
    EXPECT_EQ(targetCount(), 1U);

    player().stamina = player().staminaMax;
    pressRow(1);
    EXPECT_TRUE(battle);
}

TEST_F(LevelChoice, LowGearTeachesOnceAndThenOffersWhatWouldHelp) {
    veteran(9);
    wear(1);
    markPending({Tutorial::lowGearLevel, Tutorial::specialDungeonGuide});
    openLevels(10);
    pressRow(0);
    // Eight steps: six popups, with an arrow after the second and another after the third.
    followLesson(
        {"lowGearLevel1", "lowGearLevel2", "", "lowGearLevel3", "", "lowGearLevel4", "lowGearLevel5", "lowGearLevel6"});
    ASSERT_TRUE(showsPopup("lowGearLevelDungeon7"));
    press(inPopup({-50, 97}));
    wait(2s);
    EXPECT_TRUE(hasText("Normal Dungeons"));
    EXPECT_EQ(targetCount(), 1U) << "the guided toggle";

    player().inventory.recipes.emplace_back();
    // A boundary check: holding exactly the listed amount of bone is not enough, and one more
    // makes the difference.
    player().inventory.bone = ui().tuning.craftingVars.ingredientsNeeded[9];
    EXPECT_FALSE(canGainGearLevelInBackpack(player(), ui().tuning));
    ++player().inventory.bone;
    openLevels(10);
    pressRow(0);
    // The lesson is done by now, so the offer comes at once, and it has turned from special
    // dungeons to the backpack.
    ASSERT_TRUE(showsPopup("lowGearLevelBackpack7"));
    press(inPopup({0, 70}));
    EXPECT_TRUE(backpack && !backpack->notEnoughSpace);
}

TEST_F(LevelChoice, LowStaminaTeachesOnceAndAlternatesOffersUntilRemindersAreAllowed) {
    veteran(2);
    markPending({Tutorial::lowStamina});
    player().stamina = 0;
    openLevels(3);
    pressRow(0);
    followLesson({"lowStamina1", "lowStamina2", "", "lowStamina3", "", "lowStamina4"});
    ASSERT_TRUE(showsPopup("lowStamina5"));
    press("CANCEL");
    EXPECT_TRUE(savedPlayer()->tutorials.isDone(Tutorial::lowStamina));

    // The lesson ended on the store offer, so the reminder question is next and the two take
    // turns. Refusing it once does not stop it from coming back; after OK, the store offer comes
    // twice running.
    for (const auto& [offer, answer] : {std::pair("canSendStaminaReminder1", "CANCEL"),
                                        {"lowStamina5", "CANCEL"},
                                        {"canSendStaminaReminder1", "OK"},
                                        {"lowStamina5", "CANCEL"}}) {
        pressRow(0);
        ASSERT_TRUE(showsPopup(offer));
        press(answer);
    }
    EXPECT_EQ(savedPlayer()->canSendNotifications, NotificationConsent::allowed);
    EXPECT_EQ(device().notifications.pending.size(), 1U);

    pressRow(0);
    press(inPopup({0, 70}));
    EXPECT_TRUE(itemStore && itemStore->itemsToLoad == kit::ShopList::items);
}

TEST_F(LevelChoice, TooManyRecipesLeadsToWhicheverIconIsPressedFirst) {
    veteran(2);
    // Holding exactly the limit is already too many to enter.
    player().inventory.recipes.resize(ui().tuning.chestVars.maxRecipesForEntry);
    openLevels(3);
    pressRow(0);
    ASSERT_TRUE(showsPopup("tooManyItems1"));
    // The two icons are hit one right after the other. The first leads to the backpack, and the
    // second must not open the store as well.
    tap(inPopup({40, 115}));
    press(inPopup({-40, 115}));
    wait(1s);
    EXPECT_TRUE(backpack && backpack->notEnoughSpace);
    EXPECT_FALSE(itemStore);
}

TEST_F(LevelChoice, TheDungeonPastTheLastOnlyInforms) {
    const int last = ui().tuning.levelVars.lastMonsterPopulatedDungeon;
    veteran(last);
    openLevels(last + 1);
    // Counted before the popup opens, so the check after OK shows that each control has come back.
    const std::size_t controls = targetCount();
    pressRow(0);
    ASSERT_TRUE(showsPopup("lastDungeon1"));
    press("OK");
    EXPECT_EQ(targetCount(), controls);
    EXPECT_FALSE(battle);
}

}  // namespace
}  // namespace menus
