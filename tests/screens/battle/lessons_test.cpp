/*
 * Checks the wording of the lesson scripts, then plays through lessons and watches when the board
 * waits for them. The player's tutorial marks steer what opens, so they are set after the player
 * has begun and before the battle is entered. The interruption tests bring up the revive lesson
 * during a resume, a change of waves and a victory, to see that closing it leaves the battle in
 * the right step.
 */
#include <regex>

#include "screens/battle/battle_screen_test.h"
#include "screens/battle/lesson_scripts.h"

namespace battle {
namespace {

using model::DungeonKind;
using model::Tutorial;
using LessonsTest = BattleScreenTest;

TEST_F(LessonsTest, EveryPageHasItsTexts) {
    // Lesson::slime is taken as the end of the enumeration; a lesson added after it would not be
    // visited here.
    for (int lesson = 0; lesson <= static_cast<int>(model::Lesson::slime); ++lesson) {
        for (const LessonPage& page : lessonScript(static_cast<model::Lesson>(lesson))) {
            EXPECT_TRUE(ui().texts.tutorialLine(page.stem, 2)) << page.stem;
        }
    }
}

TEST_F(LessonsTest, AMouseIsToldToClickAndDragWhereAFingerTapsAndSwipes) {
    // The word boundary stands just in front, so "tapped" and "Swipes" count, but a "tap" in the
    // middle of another word does not.
    const std::regex touchWords("\\b(tap|swipe)", std::regex::icase);
    for (const auto& [os, hasMouse] : {std::pair{platform::SystemOs::mac, true},
                                       {platform::SystemOs::win, true},
                                       {platform::SystemOs::android, false},
                                       {platform::SystemOs::iPhone, false}}) {
        kill();
        options.game.os = os;
        skipTitle();
        bool speaksOfTouch = false;
        for (int lesson = 0; lesson <= static_cast<int>(model::Lesson::slime); ++lesson) {
            for (const LessonPage& page : lessonScript(static_cast<model::Lesson>(lesson))) {
                for (int line = 1; line <= 3; ++line) {
                    const std::string text = ui().texts.tutorialLine(page.stem, line).value_or("");
                    const bool touches = std::regex_search(text, touchWords);
                    EXPECT_FALSE(hasMouse && touches) << nameOf(os) << ": " << text;
                    speaksOfTouch = speaksOfTouch || touches;
                }
            }
        }
        // On touch systems at least one text has to match, which also proves that the pattern
        // finds what the mouse systems must not show.
        EXPECT_EQ(speaksOfTouch, !hasMouse) << nameOf(os);
    }
}

TEST_F(LessonsTest, TheFirstLevelIsWonByTouchAlone) {
    beginAsNovice();
    enter(model::LevelId{});
    ASSERT_TRUE(waitForText("Attack!", 60s));
    // The lesson must not move on by itself; it takes the OK.
    EXPECT_TRUE(staysPaused(3s));
    tapText("OK");
    ASSERT_TRUE(playUntil("Keep It Low"));
    EXPECT_TRUE(staysPaused(8s));
    tapText("OK");
    ASSERT_TRUE(playUntil("Dungeon Clear"));
    acknowledge("Than Par");
    ASSERT_TRUE(waitForScene(kit::scenes::lootDropA.name));
    EXPECT_EQ(lootDrop->loot.size(), 2U);
    EXPECT_TRUE(player().tutorials.isDone(Tutorial::dungeon1));
}

TEST_F(LessonsTest, TheRowsWaitForTheFirstSwipeEvenAcrossWaves) {
    beginAsNovice();
    player().tutorials.markDone(Tutorial::dungeon1);
    enter(model::LevelId{DungeonKind::normal, 1, 2});
    acknowledge("More Tiles");
    ASSERT_TRUE(waitForBoard());
    killMonsters();
    acknowledge("Health");
    acknowledge("Raider Down");
    ASSERT_TRUE(waitForBoard());
    wait(10s);
    // Colours for the next row would have gathered here within ten seconds. None may, although the
    // first wave is over, because no swipe has been made yet.
    EXPECT_TRUE(state().tileBoard.nextRowColours.empty());

    swipe();
    wait(5s);
    EXPECT_EQ(tileCount(), 20);
    EXPECT_TRUE(player().tutorials.isDone(Tutorial::swipe));
}

TEST_F(LessonsTest, TheBoardWaitsUntilAMonsterIsTapped) {
    beginAsVeteran();
    player().tutorials.markPending(Tutorial::touch);
    enter(model::LevelId{DungeonKind::normal, 5, 3});
    acknowledge("Pick a Foe");
    acknowledge("Wolves First");
    wait(5s);
    // While the lesson waits for a tap on a monster, a swipe must not bring a row either.
    swipe();
    wait(1s);
    EXPECT_TRUE(state().tileBoard.nextRowColours.empty());
    EXPECT_EQ(tileCount(), 0);

    // The level brings its own wave, so the monster's place depends on their number: left of the
    // middle if there are two, otherwise in the middle.
    tap(state().waveMonsters.size() == 2 ? Vec2{116, 170} : Vec2{192, 170});
    wait(1s);
    EXPECT_FALSE(state().tileBoard.nextRowColours.empty());
    EXPECT_TRUE(player().tutorials.isDone(Tutorial::touch));
}

TEST_F(LessonsTest, ASuggestionIsWithheldOutsideNormalDungeons) {
    beginAsVeteran();
    player().tutorials.markPending(Tutorial::suggestSpendGold);
    enter(player().dungeonLists[DungeonKind::special].front().levels.front().id);
    EXPECT_TRUE(staysPaused(5500ms));
    // The board starts without any popup being acknowledged, and the suggestion stays pending for
    // a later battle.
    EXPECT_TRUE(waitForBoard());
    EXPECT_TRUE(player().tutorials.isPending(Tutorial::suggestSpendGold));
}

/// A raider's fall opens the revive lesson.
class InterruptionTest : public BattleScreenTest {
protected:
    InterruptionTest() {
        beginAsVeteran();
        player().highestNormalDungeonCompleted = 5;
        player().hintTracker[model::Hint::reviveCharacter].lastCounts = {2};
    }

    void fellRed() { state().battleStats.raiders[Raider::red].health.target = 0; }
};

TEST_F(InterruptionTest, ALessonCallsOffAResumeThatIsUnderWay) {
    enter({wave({"wasp"})});
    // The board starts about 4 s after entering, so the fall comes while the resume is still
    // counting down. The five paused seconds that follow reach well past the moment at which it
    // would have ended.
    wait(3500ms);
    fellRed();
    EXPECT_TRUE(staysPaused(5s));
    acknowledge("Revive");
    ASSERT_TRUE(waitForBoard());
    tap({64, 285});
    wait(100ms);
    EXPECT_TRUE(state().battleStats.raiders[Raider::red].isAlive);
}

TEST_F(InterruptionTest, ClosingALessonBetweenWavesDoesNotStartTheBoard) {
    fight({wave({"wasp"}), wave({"wasp"})});
    fellRed();
    killMonsters();
    acknowledge("Revive");
    ASSERT_TRUE(waitForBoard());
    // Had closing the lesson started the board, the wait above would have ended with the index
    // still at 1.
    EXPECT_EQ(state().waveIndex, 2);
}

TEST_F(InterruptionTest, TheVictoryWaitsForAnOpenLesson) {
    fight({wave({"wasp"})});
    fellRed();
    killMonsters();
    // Time enough for the victory to appear if the open lesson did not hold it back. Once the
    // lesson is closed, it has five seconds to show.
    wait(8s);
    EXPECT_FALSE(hasText("Dungeon Clear"));
    acknowledge("Revive");
    EXPECT_TRUE(staysPaused(5s));
    EXPECT_TRUE(hasText("Dungeon Clear"));
}

}  // namespace
}  // namespace battle
