/*
 * Checks the dungeon list in two ways: by calling the functions that pick row texts and the window
 * of shown dungeons, and by opening the scene and pressing what is on it. A test starts with
 * veteran(n) for a player with n dungeons cleared, then adjusts progress, cached lists or pending
 * tutorials before it opens the scene. The player is the shared state: the window is computed from
 * it, and opening the scene can slide its cached lists and save it. Where a guide locks the
 * screen, the test sees a single touch target.
 */
#include "menu_test.h"
#include "screens/menus/dungeon_window.h"
#include "screens/menus/row_texts.h"

namespace menus {
namespace {

namespace scenes = kit::scenes;
using testing::ElementsAre;

class DungeonChoice : public MenuTest {
protected:
    // Asks the row picker directly, so no scene has to be open and changes to the dungeon count at
    // once.
    std::vector<std::string> linesOf(DungeonKind kind, int number) {
        std::vector<std::string> texts;
        for (const DungeonRowLine& line :
             pickDungeonRowLines(dungeon(kind, number), kind, player(), ui().texts, ui().log)) {
            texts.push_back(line.text);
        }
        return texts;
    }

    testing::AssertionResult lists(DungeonKind kind, int number) { return hasText(dungeon(kind, number).dungeon.name); }
};

TEST_F(DungeonChoice, RowsShowTagsModifiersAndStatus) {
    veteran();
    model::DungeonInfo& first = dungeon(DungeonKind::normal, 1).dungeon;
    first.tag1 = "one";
    first.tag2 = "two";
    EXPECT_THAT(linesOf(DungeonKind::normal, 1), ElementsAre("one", "two", "New!"));
    first.status = ProgressStatus::entered;
    // 0.33 is worded as 1/3. The modifier takes the place of the second tag, so the row stays at
    // three lines.
    first.staminaModifier = 0.33;
    EXPECT_THAT(linesOf(DungeonKind::normal, 1), ElementsAre("one", "1/3 Stamina", "Continue!"));

    model::DungeonInfo& later = dungeon(DungeonKind::normal, 2).dungeon;
    // Assigning a whole new value also clears the fields not named, tags included. The bonuses
    // read 1.1 as +10% and 2 as +100%; with both present, neither the stamina modifier nor a
    // status line is shown.
    later = {.index = 2, .status = ProgressStatus::entered, .experienceModifier = 1.1, .lootModifier = 2};
    later.staminaModifier = 0.5;
    EXPECT_THAT(linesOf(DungeonKind::normal, 2), ElementsAre("XP +10%", "Loot +100%"));

    // Once this one is clear, its loot modifier of 1.3 is no longer listed.
    dungeon(DungeonKind::special, 1).dungeon = {.tag1 = "alone", .status = ProgressStatus::clear, .lootModifier = 1.3};
    EXPECT_THAT(linesOf(DungeonKind::special, 1), ElementsAre("alone"));
}

TEST_F(DungeonChoice, AClearedDungeonShowsItsTotalTime) {
    veteran(1);
    auto& times = player().dungeonTimes[DungeonKind::normal][1];
    times = {{1, 12min}, {2, 34s}, {3, 567ms}};
    EXPECT_THAT(linesOf(DungeonKind::normal, 1), ElementsAre("Total Time", "In Dungeon:", "12 : 34.567"));
    // 62 min plus 3.456 s passes the hour, so hours appear and the milliseconds are dropped. The
    // level without a time adds nothing.
    times = {{1, 62min}, {3, 3456ms}};
    EXPECT_EQ(linesOf(DungeonKind::normal, 1).back(), "01 : 02 : 03");
}

TEST_F(DungeonChoice, TheWindowFollowsProgress) {
    veteran();
    ShownDungeons shown = computeDungeonWindow(player(), ui().tuning);
    EXPECT_EQ(shown.ranges[DungeonKind::normal], (ShownRange{1, 1}));
    EXPECT_EQ(shown.ranges[DungeonKind::special], (ShownRange{1, 1})) << "listed before it opens";

    // With seven cleared, the normal window ends at 8, the next one to play, and reaches back to
    // 3: six rows.
    for (int number = 1; number <= 7; ++number) {
        clear(dungeon(DungeonKind::normal, number));
    }
    shown = computeDungeonWindow(player(), ui().tuning);
    EXPECT_EQ(shown.ranges[DungeonKind::normal], (ShownRange{3, 8}));
    EXPECT_EQ(shown.ranges[DungeonKind::special], (ShownRange{1, 3}));
    EXPECT_FALSE(shown.needsRefresh);
}

TEST_F(DungeonChoice, SavesOnlyWhenTheCacheSlides) {
    veteran();
    open(scenes::dungeonMenuA);
    EXPECT_FALSE(savedPlayer());

    std::ranges::for_each(player().dungeonLists[DungeonKind::normal], clear);
    open(scenes::dungeonMenuA);
    // Clearing the whole cached list makes dungeon 11 the next, so a six-row window starts at 6
    // and the cache drops what lies before it. The newest dungeon is the top row, which is why row
    // 0 below opens 11.
    EXPECT_EQ(savedPlayer()->dungeonLists[DungeonKind::normal].front().dungeon.index, 6);
    pressRow(0);
    EXPECT_TRUE(hasText(dungeon(DungeonKind::normal, 11).dungeon.name));
}

TEST_F(DungeonChoice, TheListsEndWithTheCatalogue) {
    const int last = ui().catalogues.dungeons.count(DungeonKind::normal);
    const int lastSpecial = ui().catalogues.dungeons.count(DungeonKind::special);
    veteran(last);
    cacheFrom(DungeonKind::special, lastSpecial - 5);
    // The second visit shows that the lists have come to rest and that opening again does not push
    // them past the catalogue's end.
    for (int visit = 0; visit < 2; ++visit) {
        open(scenes::dungeonMenuA, {.dungeonsToLoad = DungeonKind::special});
        const ShownDungeons shown = computeDungeonWindow(player(), ui().tuning);
        // Ranges count places in the cached list and not dungeon numbers, so this one starts at 1
        // although the list was cached from far later.
        EXPECT_EQ(shown.ranges[DungeonKind::special], (ShownRange{1, 4}));
        EXPECT_EQ(player().dungeonLists[DungeonKind::special].back().dungeon.index, lastSpecial);
        EXPECT_EQ(shown.ranges[DungeonKind::normal].last, std::ssize(player().dungeonLists[DungeonKind::normal]));
    }
}

TEST_F(DungeonChoice, TheToggleSwapsListsAndBackReturnsToTheOneLeft) {
    veteran(4);
    open(scenes::dungeonMenuA);
    // The second and third press come while rows are still moving.
    for (int presses = 0; presses < 3; ++presses) {
        tap(togglePosition);
        wait(1050ms);
    }
    wait(1s);
    EXPECT_TRUE(hasText("Special Dungeons"));
    EXPECT_TRUE(lists(DungeonKind::special, 2));
    // Cleared normal dungeons carry this text, so its absence shows that their rows have gone.
    EXPECT_FALSE(hasText("Total Time"));

    pressRow(1);
    wait(2s);
    EXPECT_TRUE(hasText("Difficulty LVL"));
    press("BACK");
    wait(2s);
    EXPECT_TRUE(lists(DungeonKind::special, 2));
}

TEST_F(DungeonChoice, TheCrankStopsWithTheRowsThatFitOnTheScreen) {
    veteran(9);
    // Goes to the scene directly so that the waits below count from the call. All rows are in
    // place at 1700 ms, between the checks at 1650 and 1750.
    ui().gotoScene(scenes::dungeonMenuA, kit::Change::forward);
    ASSERT_EQ(computeDungeonWindow(player(), ui().tuning).ranges[DungeonKind::normal], (ShownRange{1, 6}));
    // Seven rows with the spacer: the last is in place 1000 + 7 x 100 ms after the call.
    wait(1650ms);
    EXPECT_EQ(targetCount(), 0U);
    wait(100ms);
    EXPECT_GT(targetCount(), 0U);
    // The sound stops 200 ms before the last row is in place.
    EXPECT_EQ(lastCrankLength(), 1500ms);
}

TEST_F(DungeonChoice, DraggingARowScrollsAndOpensNothing) {
    veteran(9);
    open(scenes::dungeonMenuA);
    driver().drag({100, 480}, {100, 200}, 300ms);
    wait(1s);
    EXPECT_EQ(driver().scene(), "code.dungeonMenuA");
    // The row with the uncleared dungeon is at the top, so its status leaves the screen once the
    // list has scrolled.
    EXPECT_FALSE(hasText("New!"));
}

TEST_F(DungeonChoice, LocksOnlyWhenAGuideHasARowToOffer) {
    using enum Tutorial;
    // An empty guidedDungeon means the screen must stay free. dungeon4 guides once a dungeon is
    // cleared and while inventoryBasics1 is also pending; the third and fourth cases each take one
    // of these away. The last shows that the special list has no row to guide to.
    const struct {
        std::vector<Tutorial> pending;
        int dungeonsCleared;
        DungeonKind list;
        std::optional<int> guidedDungeon;
    } cases[] = {
        {{dungeon1, dungeon4, dungeon6, inventoryBasics1}, 0, DungeonKind::normal, 1},
        {{dungeon4, inventoryBasics1}, 1, DungeonKind::normal, 1},
        {{dungeon4, inventoryBasics1}, 0, DungeonKind::normal, {}},
        {{dungeon4}, 1, DungeonKind::normal, {}},
        {{dungeon1}, 0, DungeonKind::special, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        veteran(each.dungeonsCleared);
        markPending(each.pending);
        open(scenes::dungeonMenuA, {.dungeonsToLoad = each.list});
        if (each.guidedDungeon) {
            ASSERT_EQ(targetCount(), 1U);
            press(driver().targets().front().centre());
            EXPECT_TRUE(hasText(dungeon(DungeonKind::normal, *each.guidedDungeon).dungeon.name));
        } else {
            // Leaving by BACK proves that no lock was set, since a lock would have left the guided
            // row as the one target.
            press("BACK");
            EXPECT_EQ(driver().scene(), "code.mainMenu");
        }
    }
}

TEST_F(DungeonChoice, GuidesToTheSpecialDungeonsOnceAndExplainsThem) {
    veteran(3);
    markPending({Tutorial::specialDungeonGuide, Tutorial::specialDungeonBasics});
    open(scenes::dungeonMenuA, {.specialDungeonGuide = true});
    ASSERT_EQ(targetCount(), 1U);
    tap(togglePosition);
    wait(2s);
    ASSERT_TRUE(showsPopup("specialDungeons2"));
    EXPECT_EQ(targetCount(), 1U);
    press("OK");
    EXPECT_TRUE(player().tutorials.isDone(Tutorial::specialDungeonBasics));
    press("BACK");
    ASSERT_TRUE(waitForScene("code.mainMenu"));

    // The same request is made again, but the guide has been followed, so more than one target is
    // free.
    open(scenes::dungeonMenuA, {.specialDungeonGuide = true});
    EXPECT_GT(targetCount(), 1U);
}

}  // namespace
}  // namespace menus
