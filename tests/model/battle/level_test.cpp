/*
 * Checks what surrounds the fighting in a level: loot bags, entering a wave, attempts and
 * progress, best times and the choice of a lesson. Most tests change the fixture's player, tuning
 * or current level, call one of these functions and read the result together with what it stored
 * in the player. Steps within a test depend on their order, because statuses, times and finished
 * lessons remain for the next call.
 */
#include "model/battle/battle_fixture.h"
#include "model/battle/lesson_choice.h"
#include "model/battle/level_result.h"

namespace model {
namespace {

using namespace std::chrono_literals;

class LevelTest : public BattleTest {
protected:
    /// The bags planned for a level of four monsters and a chest.
    long plannedBags(DungeonKind kind) {
        // A separate battle lets the level be replaced without touching the fixture's own. It is
        // built anew on each call, so it sees the player's progress and the tuning as they are at
        // that moment.
        BattleState other(player, {kind, 7, 1}, tuning, random, log);
        other.currentLevel().monsters = {MonsterWave{{"a"}}, MonsterWave{{"b", "c", "d"}}, ChestWave{}};
        long bags = 0;
        // Every spec resolves to a record here, so no monster drops out for being unknown.
        for (const auto& slots : planLootBags(other, [](const std::string&) { return MonsterRecord{}; })) {
            bags += std::ranges::count(slots, true);
        }
        return bags;
    }

    const LevelId first{DungeonKind::normal, 7, 1};
    const LevelId second{DungeonKind::normal, 7, 2};
};

TEST_F(LevelTest, BagsAreToppedUpToTheMinimumAsFarAsThereAreMonsters) {
    LevelVars& vars = tuning.levelVars;
    // With every chance at 0, bags can only come from the minimum. A minimum of 9 still ends at 4,
    // one for each monster, and the chest wave takes none.
    vars.chanceToFindLootNormal = {.uncleared = 0, .cleared = {0, 0, 0}};
    vars.minimumLootBagsInNormalLevel = {.uncleared = 9, .cleared = {3, 2}};
    EXPECT_EQ(plannedBags(DungeonKind::normal), 4);

    findLevel(player, first)->status = ProgressStatus::clear;
    // The cleared minimums are picked by how far the player has got beyond dungeon 7: 0 and 6
    // completed give the first entry, 3, and 7 gives the second, 2. At 30 the list has run out and
    // nothing is guaranteed.
    for (const auto& [completed, bags] : {std::pair{0, 3}, {6, 3}, {7, 2}, {30, 0}}) {
        player.highestNormalDungeonCompleted = completed;
        EXPECT_EQ(plannedBags(DungeonKind::normal), bags) << completed;
    }

    // Toll levels have their own chance, and with that at 0 the normal minimum doesn't step in.
    vars.chanceToFindLootToll = {0};
    EXPECT_EQ(plannedBags(DungeonKind::toll), 0);
}

TEST_F(LevelTest, AnUnknownMonsterLeavesItsPlaceEmpty) {
    battle.battleStats.monster(1).isAlive = false;
    // The lookup knows no monster for the empty spec. Its place stays vacant instead of the wasp
    // moving up, so the target has to skip to place 2.
    enterWave(battle, {{"", "wasp"}}, {{false, false}},
              [](const std::string& spec) { return spec.empty() ? std::nullopt : std::optional(MonsterRecord{}); });
    EXPECT_EQ(battle.monsterIn(1), nullptr);
    EXPECT_EQ(battle.currentTarget, 2);
}

TEST_F(LevelTest, OnlyClearingAWholeNormalDungeonRaisesTheProgress) {
    // Special runs first because the progress is never reset: after the normal round it stands at
    // 7, and the expected 0 could no longer be seen.
    for (const DungeonKind kind : {DungeonKind::special, DungeonKind::normal}) {
        const DungeonInfo& dungeon = player.dungeonLists[kind][0].dungeon;
        recordAttempt(player, {kind, 7, 1});
        EXPECT_TRUE(setLevelStatus(player, {kind, 7, 1}, ProgressStatus::clear));
        // Clearing one of two levels leaves the dungeon at entered; only the second makes it
        // clear. Clearing a level again returns false and a further attempt doesn't take the
        // dungeon's status back.
        EXPECT_EQ(dungeon.status, ProgressStatus::entered);
        EXPECT_TRUE(setLevelStatus(player, {kind, 7, 2}, ProgressStatus::clear));
        recordAttempt(player, {kind, 7, 1});
        EXPECT_FALSE(setLevelStatus(player, {kind, 7, 1}, ProgressStatus::clear));
        EXPECT_EQ(dungeon.status, ProgressStatus::clear);
        EXPECT_EQ(player.highestNormalDungeonCompleted, kind == DungeonKind::normal ? 7 : 0);
    }
    // Four attempts were recorded, two in each kind, yet the hint stands at 2.
    EXPECT_EQ(player.hintTracker[Hint::tries].count, 2);
}

TEST_F(LevelTest, TheTotalCountsThisRunOnceEveryLevelHasATime) {
    EXPECT_FALSE(recordBestTime(player, first, 50s, log).total);

    const VictoryTimes endless = recordBestTime(player, second, 70min, log);
    // A level adds at most one hour to the total, so 70 minutes count as 60 beside the first
    // level's 50 seconds. The stored best time keeps the full 70.
    EXPECT_EQ(endless.total, 1h + 50s);
    EXPECT_TRUE(endless.newRecord);
    EXPECT_EQ(bestTime(player, second), 70min);

    EXPECT_TRUE(recordBestTime(player, second, 30s, log).newRecord);
    const VictoryTimes slower = recordBestTime(player, second, 40s, log);
    EXPECT_EQ(slower.previous, 30s);
    // The total takes the time of this run, not the best one: 50 + 40 = 90 seconds, although 30
    // seconds remains the record.
    EXPECT_EQ(slower.total, 90s);
    EXPECT_FALSE(slower.newRecord);
    EXPECT_EQ(bestTime(player, second), 30s);
}

TEST_F(LevelTest, LessonsComeInOrderOfUrgency) {
    DungeonLevel& level = battle.currentLevel();
    level.monsters = {MonsterWave{{"wolf", "medusaFourRow4"}}, ChestWave{}, MonsterWave{{"rat"}}};
    const auto lesson = [&] { return chooseLevelLesson(player, level, tuning); };

    EXPECT_EQ(lesson(), Lesson::attack);
    // The first clears are led by their own lessons, attack and then swipe. The second advance
    // returns false and opens the way to the lessons that depend on the level.
    EXPECT_TRUE(advanceFirstClears(player.tutorials));
    EXPECT_EQ(lesson(), Lesson::swipe);
    EXPECT_FALSE(advanceFirstClears(player.tutorials));

    // The medusa's rock comes before the wolf's speed although the wolf stands first in the wave.
    // Swipe appears again here because its flag was not yet marked done. Marking a flag is what
    // lets the next lesson through, and targetingShort ends with the touch flag.
    const std::pair<Lesson, Tutorial> order[] = {
        {Lesson::rock, Tutorial::rock},
        {Lesson::speed, Tutorial::speed},
        {Lesson::gearLevelHint, Tutorial::gearLevelHint},
        {Lesson::swipe, Tutorial::swipe},
        {Lesson::revive, Tutorial::revive},
        {Lesson::targetingShort, Tutorial::touch},
    };
    for (const auto& [expected, flag] : order) {
        EXPECT_EQ(lesson(), expected);
        player.tutorials.markDone(flag);
    }
    EXPECT_EQ(lesson(), std::nullopt);
}

}  // namespace
}  // namespace model
