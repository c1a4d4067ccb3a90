/*
 * Drives checkForHint with a player whose record gives it nothing to say, then spoils one measure
 * at a time. A hint answers through two channels, the returned value and the lesson that it marks
 * pending again, so the tests look at both. The counters of hintTracker are inputs and outputs
 * alike: a check reads them, shifts them into their histories and notes when a hint was last
 * given.
 */
#include "model/hint_choice.h"

#include <set>

#include "model/record_fixture.h"

namespace model {
namespace {

using testing::ElementsAre;

class HintChoice : public RecordTest {
protected:
    /// A player in dungeon 5 who has had every lesson and needs no hint.
    HintChoice() {
        player.highestNormalDungeonCompleted = 4;
        player.dungeonCount = 12;
        // This entry and the count on the next line keep two hints quiet: the table below brings
        // swipeUp and targetMonster out by setting just these places back to zero.
        counter(Hint::swipeUp).lastCounts[4] = 1;
        counter(Hint::targetMonster).count = 1;
        for (const Tutorial flag : allOf<Tutorial>) {
            player.tutorials.markDone(flag);
        }
    }

    HintCounter& counter(Hint hint) { return player.hintTracker[hint]; }
    std::optional<Hint> check() { return checkForHint(player, tuning, random, log); }
};

TEST_F(HintChoice, EachHintRearmsItsLessonOnlyInItsWindowAndNotTooOften) {
    const struct {
        Hint hint;
        HintCounter measured;
        Tutorial lesson;
    } cases[] = {
        {Hint::tries, {5, 0, {0, 0, 0, 0, 0}}, Tutorial::suggestSpecialDungeon},
        {Hint::swipeUp, {0, 0, {0, 0, 0, 0, 0}}, Tutorial::swipe},
        {Hint::targetMonster, {0, 0, {9, 0, 0, 0, 0}}, Tutorial::touch},
        {Hint::gameSpeed, {225, 0, {260, 240, 230, 600, 600}}, Tutorial::speedUp},
        {Hint::lootValue, {35, 0, {100, 0, 0, 0, 0}}, Tutorial::suggestSpendGold},
    };
    const PlayerInfo untroubled = player;
    EXPECT_EQ(check(), std::nullopt);
    for (const auto& row : cases) {
        SCOPED_TRACE(nameOf(row.hint));
        // The whole record is put back first, since an earlier check has moved counters and marked
        // a lesson pending. lastHint comes last because assigning the row overwrites it.
        const auto checkWith = [&](int lastHint, int completed) {
            player = untroubled;
            player.highestNormalDungeonCompleted = completed;
            counter(row.hint) = row.measured;
            counter(row.hint).lastHint = lastHint;
            return check();
        };
        // The dungeon count is 12, so a last hint at 3 lies nine dungeons back and is too recent,
        // while one at 2 lies ten back and is old enough. Completed dungeons of 0 and 26 fall
        // outside the window, 4 inside.
        EXPECT_EQ(checkWith(3, 4), std::nullopt);
        EXPECT_EQ(checkWith(2, 0), std::nullopt);
        EXPECT_EQ(checkWith(2, 26), std::nullopt);
        EXPECT_EQ(checkWith(2, 4), row.hint);
        EXPECT_TRUE(player.tutorials.isPending(row.lesson));
        EXPECT_EQ(counter(row.hint).lastHint, 12);
    }
}

TEST_F(HintChoice, ARefresherNeverConcernsAnAttackNotYetMet) {
    player.highestNormalDungeonCompleted = 7;
    player.dungeonCount = 21;
    player.tutorials.markPending(Tutorial::speed);
    const PlayerInfo untroubled = player;
    std::set<Tutorial> pending;
    // The player is restored for each draw but the random generator runs on, so the set gathers
    // the lessons that different draws choose. Speed is in it because it was pending from the
    // start.
    for (int draw = 0; draw < 50; ++draw) {
        player = untroubled;
        ASSERT_EQ(check(), Hint::hintsOff);
        std::ranges::copy_if(allOf<Tutorial>, std::inserter(pending, pending.end()),
                             [&](Tutorial flag) { return player.tutorials.isPending(flag); });
    }
    EXPECT_THAT(pending, testing::UnorderedElementsAre(Tutorial::speed, Tutorial::anger, Tutorial::gearLevelHint));

    player = untroubled;
    // One dungeon fewer than the 21 above, and no refresher is due.
    player.dungeonCount = 20;
    EXPECT_EQ(check(), std::nullopt);
}

TEST_F(HintChoice, MeasuresMoveIntoTheirHistories) {
    counter(Hint::tries) = {3, 0, {1, 2, 3, 4, 5}};
    counter(Hint::noStamina).count = 4;
    counter(Hint::reviveCharacter).count = 2;
    dungeon(DungeonKind::normal, 1).levels[0].gameSpeed = Milliseconds(200);
    check();
    // The count of 3 goes to the front, the oldest entry, 5, drops out, and counting starts again
    // at 0. The noStamina count stays at 4.
    EXPECT_EQ(counter(Hint::tries), (HintCounter{0, 0, {3, 1, 2, 3, 4}}));
    EXPECT_EQ(counter(Hint::noStamina).count, 4);
    EXPECT_EQ(counter(Hint::gameSpeed).count, 250);

    counter(Hint::reviveCharacter).count = 1;
    counter(Hint::reviveCharacter).revival = 2;
    // With no such dungeon in the lists there is no level to take a speed from, so the count falls
    // back to the tuning's spawn speed.
    player.lastDungeonEntered = {DungeonKind::toll, 99, 9, 9};
    check();
    EXPECT_EQ(counter(Hint::gameSpeed).count, tuning.tileGame.tileSpawnSpeed.count());
    check();
    EXPECT_THAT(counter(Hint::reviveCharacter).lastCounts, ElementsAre(-4, 1, 0, 0, 0, 0, -1, -1));
}

}  // namespace
}  // namespace model
