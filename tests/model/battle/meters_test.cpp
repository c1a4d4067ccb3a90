/*
 * Checks how health and stamina meters settle and how raiders fall, revive and help each other. A
 * strike or tap changes a meter's target at once, while updateMeters moves the shown value and
 * decides who was struck, fell or came back. Tests therefore set targets by hand and then run the
 * update, or read the targets directly through partyHealth.
 */
#include "model/battle/meters.h"

#include "model/battle/battle_fixture.h"

namespace model {
namespace {

using MetersTest = BattleTest;

TEST_F(MetersTest, OnlyTheUpdateFindsFallsAndRevivals) {
    raider(Raider::red).health = {.max = 100, .target = 0, .current = 100, .changed = true};
    // A target of 0.5 is still above zero, so green counts as struck and stays up, while red at 0
    // counts as fallen and not as struck as well.
    raider(Raider::green).health = {.max = 100, .target = 0.5, .current = 100, .changed = true};
    const MeterUpdate blows = updateMeters(battle);
    EXPECT_TRUE(blows.raiders[Raider::red].fell);
    EXPECT_FALSE(blows.raiders[Raider::red].struck);
    EXPECT_TRUE(blows.raiders[Raider::green].struck);
    EXPECT_EQ(findFallenRaider(battle), Raider::red);

    restoreRaider(raider(Raider::red));
    // Restoring fills the meter but leaves isAlive alone. The raider stands again, and the revival
    // is counted, only when the next update finds the health.
    EXPECT_FALSE(raider(Raider::red).isAlive);
    EXPECT_TRUE(updateMeters(battle).raiders[Raider::red].revived);
    EXPECT_EQ(player.hintTracker[Hint::reviveCharacter].revival, 1);
    EXPECT_EQ(raider(Raider::red).stamina.current, 1);
}

TEST_F(MetersTest, ShownStaminaSettlesOnItsTarget) {
    raider(Raider::red).staminaReductionIncrement = 2;
    raider(Raider::red).stamina.target = 17;
    // The meter starts at 20 and falls by 2 to 18. Another full step would pass the target and
    // show 16, so it stops at 17 and stays there.
    for (const double shown : {18, 17, 17}) {
        (void)updateMeters(battle);
        EXPECT_EQ(raider(Raider::red).stamina.current, shown);
    }
}

TEST_F(MetersTest, ATapOnRedTakesATenthFromTheHealthierTeammate) {
    // A tap moves 10 of 100. Equal teammates let green give, otherwise the healthier one does, as
    // blue with 31 against 30. A teammate at 20 can still give but one at 19 can't, and red takes
    // nothing when already at 90.
    const std::pair<std::vector<double>, std::vector<double>> cases[] = {
        {{0, 40, 40}, {10, 30, 40}}, {{50, 30, 31}, {60, 30, 21}},     {{0, 20, 0}, {10, 10, 0}},
        {{0, 19, 19}, {0, 19, 19}},  {{90, 100, 100}, {90, 100, 100}},
    };
    for (const auto& [before, after] : cases) {
        for (const Raider each : allOf<Raider>) {
            // Raiders are numbered from 1, the lists from 0.
            raider(each).health.target = before[numberOf(each) - 1];
        }
        (void)touchPortrait(battle, Raider::red);
        EXPECT_EQ(partyHealth(), after);
    }
}

TEST_F(MetersTest, AKnockedOutRaiderGetsItsOwnHealthBack) {
    raider(Raider::blue).health.target = 42;
    applyKnockouts(battle, {ColorCode::blue});
    // The 42 points held before the knockout return without a donor, and the remembered value is
    // cleared so that it can't be claimed twice.
    EXPECT_FALSE(touchPortrait(battle, Raider::blue).donor);
    EXPECT_THAT(partyHealth(), testing::ElementsAre(100, 100, 42));
    EXPECT_EQ(raider(Raider::blue).knockoutHealth, 0);
}

TEST_F(MetersTest, NeverRevivingBringsTheLessonOnce) {
    player.highestNormalDungeonCompleted = 5;
    player.hintTracker[Hint::reviveCharacter].lastCounts = {1, 1};
    raider(Raider::red).health.target = 0;
    EXPECT_TRUE(updateMeters(battle).showReviveLesson);
    raider(Raider::green).health.target = 0;
    // The second fall is counted as well, hence 2, but it doesn't show the lesson again.
    EXPECT_FALSE(updateMeters(battle).showReviveLesson);
    EXPECT_EQ(player.hintTracker[Hint::reviveCharacter].count, 2);
}

TEST_F(MetersTest, AFallThatNobodyCouldHaveUndoneIsNotCountedButStillBringsTheLesson) {
    player.highestNormalDungeonCompleted = 5;
    player.hintTracker[Hint::reviveCharacter].lastCounts = {1, 1};
    // At 24 each the teammates are too weak for red's fall to count as a missed revival, unlike in
    // the test above, where they were at full health.
    raider(Raider::green).health.target = 24;
    raider(Raider::blue).health.target = 24;
    raider(Raider::red).health.target = 0;
    EXPECT_TRUE(updateMeters(battle).showReviveLesson);
    EXPECT_EQ(player.hintTracker[Hint::reviveCharacter].count, 0);
}

}  // namespace
}  // namespace model
