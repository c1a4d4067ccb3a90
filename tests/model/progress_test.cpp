/*
 * Checks the rules that lead a player from one dungeon to the next: which level comes next, when a
 * toll mission is offered or has to wait, what refuses entry, and what entering costs. The tests
 * set statuses in the cached lists through the fixture's helpers and change the tuning, and the
 * functions work out their answers from both. A level is named by kind, dungeon number, level
 * number and position in the list.
 */
#include "model/progress.h"

#include "model/record_fixture.h"

namespace model {
namespace {

using enum DungeonKind;
using Progress = RecordTest;

TEST_F(Progress, TheFirstUnfinishedLevelIsFoundByPositionAndNumber) {
    DungeonList& list = player.dungeonLists[normal];
    // Without the first entry, positions and numbers differ: position 1 holds dungeon 2 and
    // position 2 holds dungeon 3. With dungeon 2 clear and one level of dungeon 3 clear, the
    // answer is dungeon 3, level 2, position 2.
    list.erase(list.begin());
    clearDungeon(normal, 1);
    clearLevels(normal, 2, 1);
    EXPECT_EQ(findFirstIncompleteDungeonAndLevel(player, normal), (LevelId{normal, 3, 2, 2}));
    list.resize(1);
    EXPECT_EQ(findFirstIncompleteDungeonAndLevel(player, normal), std::nullopt);
}

TEST_F(Progress, ALockedMissionIsOfferedOnceItIsOpenAndTheDungeonIsUnderWay) {
    tuning.levelVars.numberOfCompleteNormalLevelsNeededForTollPopup = 1;
    dungeon(toll, 1).availableAtDungonLevel = 2;
    clearLevels(normal, 1, 1);
    EXPECT_FALSE(nextDungeonIsLockedMission(player, tuning, log));
    clearDungeon(normal, 1);
    player.highestNormalDungeonCompleted = 1;
    // Dungeon 1 is complete, but no level of dungeon 2 has been cleared yet, so the mission is
    // held back.
    EXPECT_FALSE(nextDungeonIsLockedMission(player, tuning, log));
    clearLevels(normal, 2, 1);
    clearLevels(toll, 1, 1);
    // Level 1 of the mission is already clear, so the offer names level 2.
    EXPECT_EQ(nextDungeonIsLockedMission(player, tuning, log), (LevelId{toll, 1, 2, 1}));
    player.dungeonLists[toll].resize(1);
    clearDungeon(toll, 1);
    EXPECT_FALSE(nextDungeonIsLockedMission(player, tuning, log));
}

TEST_F(Progress, TheTollWaitStartsBetweenMissionsAndOptionallyBeforeTheFirst) {
    const auto waitsAfter = [&](const LevelId& won) {
        // Cleared first, so that a wait set by an earlier call cannot pass for a new one.
        player.tollTime = {};
        setTollWaitTime(player, won, start, tuning, log);
        return player.tollTime == start + tuning.purchasedItemsVars.tollWaitTime;
    };
    dungeon(toll, 1).levels.resize(1);
    dungeon(toll, 1).availableAtDungonLevel = 1;
    // A win of the single level left in toll dungeon 1 starts no wait, while a win in toll dungeon
    // 2, whose levels are untouched, does.
    EXPECT_FALSE(waitsAfter({toll, 1, 1}));
    EXPECT_TRUE(waitsAfter({toll, 2, 1}));

    tuning.levelVars.numberOfCompleteNormalLevelsNeededForTollPopup = 0;
    tuning.levelVars.firstTollDungeonRequiresWait = false;
    EXPECT_FALSE(waitsAfter({normal, 1, 1}));
    tuning.levelVars.firstTollDungeonRequiresWait = true;
    // The same win as two lines up: only the tuning flag makes the difference. A special win
    // starts no wait even with the flag on.
    EXPECT_TRUE(waitsAfter({normal, 1, 1}));
    EXPECT_FALSE(waitsAfter({special, 1, 1}));
}

TEST_F(Progress, TheFirstRefusalThatAppliesDecides) {
    using enum EntryRefusal;
    tuning.chestVars.maxRecipesForEntry = 20;
    tuning.levelVars.lastMonsterPopulatedDungeon = 50;
    const struct {
        DungeonKind kind;
        int dungeon, cost, gearRequired, recipes;
        std::optional<EntryRefusal> checked, waived;
    } cases[] = {
        {normal, 50, 100, 9, 19, {}, {}},
        {normal, 51, 101, 10, 20, lowStamina, lowStamina},
        {normal, 51, 100, 10, 20, lowGearLevel, {}},
        {normal, 51, 100, 9, 20, tooManyItems, {}},
        {normal, 51, 100, 9, 0, lastDungeon, lastDungeon},
        {special, 51, 100, 99, 5, {}, {}},
        {special, 1, 100, 0, 6, tooManyItems, {}},
        {toll, 1, 100, 99, 6, {}, {}},
    };
    player.stamina = 100;
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const DungeonLevel level{
            .id = {row.kind, row.dungeon}, .staminaCost = row.cost, .gearLevelRequired = row.gearRequired};
        player.inventory.recipes.resize(row.recipes);
        tuning.inputVars.checkGearLevel = true;
        EXPECT_EQ(checkDungeonRequirementsForEntry(player, level, tuning, log), row.checked);
        tuning.inputVars.checkGearLevel = false;
        EXPECT_EQ(checkDungeonRequirementsForEntry(player, level, tuning, log), row.waived);
    }
}

TEST_F(Progress, SpentStaminaIsReportedAsSharesOfTheMeter) {
    player.staminaBase = 300;
    player.staminaBought = 200;
    player.stamina = 400;
    // The meter holds 300 + 200 = 500, so stamina goes from 400/500 = 0.8 to 300/500 = 0.6, and
    // the 100 spent is a share of 0.2.
    EXPECT_THAT(subtractStamina(player, 100, Milliseconds(1500), log), testing::FieldsAre(0.8, 0.6, 0.2, 9));
    EXPECT_EQ(player.stamina, 300);
    EXPECT_THAT(logged, testing::ElementsAre("Stamina removed = 100, reduction time = 1500 ms"));
}

TEST(DifficultyLamps, GoByGearLevelOrAreFixed) {
    const DungeonLevel graded{.yellowDifficultyIndicator = 27, .redDifficultyIndicator = 18};
    // Both limits belong to the lower lamp: 18 is still red and 27 still yellow.
    EXPECT_EQ(difficultyLamp(graded, 18), DifficultyLamp::red);
    EXPECT_EQ(difficultyLamp(graded, 27), DifficultyLamp::yellow);
    EXPECT_EQ(difficultyLamp(graded, 28), DifficultyLamp::green);
    // A flag in place of a number fixes the lamp, so even gear level 900 does not turn it green.
    EXPECT_EQ(difficultyLamp({.yellowDifficultyIndicator = true}, 900), DifficultyLamp::yellow);
}

}  // namespace
}  // namespace model
