/*
 * Checks how dungeon tables become dungeon entries and how the player's lists are filled from
 * them. The first tests build single dungeons, either from the shipped tables or from a row
 * stripped by buildBare, to tell given values from defaults. The DungeonLists tests then fill a
 * player's lists once in the constructor and slide or rebuild them. Dungeon numbers count from 1
 * throughout, while list positions start over at the window's first dungeon.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "model/catalogue/dungeon_lists.h"
#include "model/formulas.h"
#include "test_content.h"

namespace model {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Reads one field from every level in order, so that a whole dungeon can be compared in one line.
template <typename Field>
std::vector<Field> column(const DungeonEntry& entry, Field DungeonLevel::*field) {
    std::vector<Field> values;
    for (const DungeonLevel& level : entry.levels) {
        values.push_back(level.*field);
    }
    return values;
}

/// A dungeon of `levelCount` one-wasp levels that gives nothing it can leave out.
DungeonEntry buildBare(DungeonKind kind, int number, std::size_t levelCount) {
    const std::string table = fmt::format("dungeons/{}.json", nameOf(kind));
    // Dungeon numbers start at 1, table rows at 0.
    const std::string row = fmt::format("/{}", number - 1);
    const auto level = nlohmann::json::parse(R"({"monsters": [["wasp"], ["chest", 3, "locked"]]})");
    EditedContent content;
    // With parentheses this builds an array of levelCount copies of the level; braces would give
    // an array of the two values themselves.
    content.set(table, row + "/levels", nlohmann::json(levelCount, level).dump());
    content.set(table, row + "/name", R"("")");
    // value() throws if the number lies beyond the table, which ends the test at once.
    return content.load().dungeons.build(kind, number, Tuning{}).value();
}

TEST(DungeonCatalogue, GivenValuesAreKept) {
    const DungeonEntry first = shippedContent().dungeons.build(DungeonKind::normal, 1, Tuning{}).value();
    EXPECT_THAT(column(first, &DungeonLevel::staminaCost), ElementsAre(100, 125, 160));
    EXPECT_THAT(column(first, &DungeonLevel::par), ElementsAre(94000ms, 122000ms, 89550ms));
    EXPECT_THAT(column(first, &DungeonLevel::battles), ElementsAre(2, 3, 3));

    const DungeonEntry second = shippedContent().dungeons.build(DungeonKind::normal, 2, Tuning{}).value();
    EXPECT_THAT(column(second, &DungeonLevel::gameSpeed), ElementsAre(400ms, 400ms, 400ms, 375ms));
    EXPECT_THAT(column(second, &DungeonLevel::staminaCost), ElementsAre(225, 250, 265, 290));
    EXPECT_THAT(column(second, &DungeonLevel::par), ElementsAre(89100ms, 118800ms, 89100ms, 118800ms));
    EXPECT_THAT(column(second, &DungeonLevel::gearLevelRequired), ElementsAre(9, 9, 9, 9));
    EXPECT_THAT(column(second, &DungeonLevel::yellowDifficultyIndicator), ElementsAre(8, 8, 9, 9));
    EXPECT_THAT(column(second, &DungeonLevel::redDifficultyIndicator), ElementsAre(8, 8, 8, 8));
    // The same gear level of 9 is above the second level's yellow mark of 8 but not above the
    // third level's 9, so only the third turns yellow. Both red marks are 8, which 9 has already
    // passed.
    EXPECT_EQ(difficultyLamp(second.levels[1], 9), DifficultyLamp::green);
    EXPECT_EQ(difficultyLamp(second.levels[2], 9), DifficultyLamp::yellow);
}

TEST(DungeonCatalogue, NormalLevelsGetTheirDefaults) {
    const DungeonEntry third = buildBare(DungeonKind::normal, 3, 4);
    // Four levels climb from 9 to 18 in steps of 2.25, rounded: 11.25, 13.5, 15.75 and 18.
    EXPECT_THAT(column(third, &DungeonLevel::gearLevelRequired), ElementsAre(11, 14, 16, 18));
    // The marks are multiples of nine: 3 * 9 for yellow and 2 * 9 for red.
    EXPECT_EQ(third.levels[0].yellowDifficultyIndicator, DifficultyIndicator(27));
    EXPECT_EQ(third.levels[0].redDifficultyIndicator, DifficultyIndicator(18));
    EXPECT_EQ(third.dungeon.name, "Dungeon3");
    EXPECT_EQ(third.dungeon.tag2, "tag2");
    EXPECT_EQ(third.levels[1].name, "Level2");

    // Carrying the same steps down to dungeon 1 would end below 9, yet its first level asks for 9.
    EXPECT_EQ(buildBare(DungeonKind::normal, 1, 3).levels[0].gearLevelRequired, 9);
    EXPECT_EQ(buildBare(DungeonKind::normal, 14, 1).levels[0].par, 27899ms);
}

TEST(DungeonCatalogue, OtherLevelsClimbThroughTheDifficulties) {
    using enum Difficulty;
    const DungeonEntry special = buildBare(DungeonKind::special, 1, 6);
    // Six levels reach every difficulty by repeating hard. The three toll levels below have no
    // repeats and end at expert.
    EXPECT_THAT(column(special, &DungeonLevel::difficulty), ElementsAre(normal, hard, hard, hard, expert, insane));
    EXPECT_EQ(difficultyLamp(special.levels[0], 9), DifficultyLamp::green);
    EXPECT_EQ(difficultyLamp(special.levels[4], 9), DifficultyLamp::yellow);
    EXPECT_EQ(difficultyLamp(special.levels[5], 9), DifficultyLamp::red);

    const Tuning tuning;
    const DungeonEntry toll = buildBare(DungeonKind::toll, 1, 3);
    EXPECT_THAT(column(toll, &DungeonLevel::difficulty), ElementsAre(normal, hard, expert));
    // A toll level's cost starts from the dungeon at which it opens, not from its own number as in
    // normal dungeons.
    EXPECT_EQ(
        toll.levels[2].staminaCost,
        calculateStaminaCost(toll.availableAtDungonLevel + tuning.levelVars.staminaTollDungeonCostOffSet, tuning));
}

TEST(DungeonCatalogue, OneSeededSequenceGivesAllNormalStaminaCosts) {
    const Tuning tuning;
    // Created once outside the loops, because the costs form a single sequence over all dungeons.
    // Dungeons 1 and 2 have their costs given in the table, so the first draw belongs to dungeon
    // 3. Building a later dungeon on its own must still arrive at the same place in the sequence.
    base::Random random(222);
    for (int number = 3; number <= 6; ++number) {
        const DungeonEntry entry = shippedContent().dungeons.build(DungeonKind::normal, number, tuning).value();
        // Must be a reference: the last level is recognised by its address, and a copy would never
        // match.
        for (const DungeonLevel& level : entry.levels) {
            const Range range = &level == &entry.levels.back() ? tuning.levelVars.staminaNormalDungeonCostOffSetLast
                                                               : tuning.levelVars.staminaNormalDungeonCostOffSet;
            // One draw per level, around nine times the dungeon number: dungeon 3 starts from 27.
            // An extra or missing draw would shift every cost after it.
            EXPECT_EQ(level.staminaCost,
                      calculateStaminaCost(9 * number + random.between(range.low, range.high), tuning));
        }
    }
}

class DungeonLists : public testing::Test {
protected:
    DungeonLists() {
        player.language = "english";
        // Caches eight normal, four special and three toll dungeons. The tuning has to be set
        // before the update below, which fills the lists from it.
        tuning.levelVars.dungeonsToCache = {{8, 4, 3}};
        tuning.levelVars.howManyOtherNormalDungeonsToShow = 2;
        tuning.levelVars.howManyOtherSpecialDungeonsToShow = 1;
        updateDungeonList(player, catalogue, tuning, log);
    }

    void slide(const DungeonWindow& window) { updateDungeonList(player, window, catalogue, tuning, log); }

    /// Also checks that every level knows its dungeon's position.
    std::vector<int> numbers(DungeonKind kind) const {
        std::vector<int> result;
        for (const DungeonEntry& entry : player.dungeonLists[kind]) {
            result.push_back(entry.dungeon.index);
            EXPECT_EQ(entry.levels.back().id.dungeonIndex, std::ssize(result));
        }
        return result;
    }

    const DungeonCatalogue& catalogue = shippedContent().dungeons;
    Tuning tuning;
    base::Log log;
    PlayerInfo player;
};

TEST_F(DungeonLists, SlidingKeepsTheProgressOfDungeonsThatStay) {
    EXPECT_THAT(numbers(DungeonKind::normal), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    // Marks dungeon 7 while it stands at index 6, so it can be recognised after it has moved.
    player.dungeonLists[DungeonKind::normal][6].levels[0].tries = 4;

    // Two other normal dungeons stay in front of number 8, the next to clear, so the list starts
    // at 6. One special dungeon stays before number 4, so that list starts at 3. The toll window
    // isn't given and doesn't move.
    slide({.highestConsecutivelyClearedNormalDungeon = 7, .highestSpecialDungeonToShow = 4});
    EXPECT_THAT(numbers(DungeonKind::normal), ElementsAre(6, 7, 8, 9, 10, 11, 12, 13));
    EXPECT_THAT(numbers(DungeonKind::special), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(numbers(DungeonKind::toll), ElementsAre(1, 2, 3));
    EXPECT_EQ(findDungeon(player, DungeonKind::normal, 7)->levels[0].tries, 4);
}

TEST_F(DungeonLists, AListRunsOutWithTheCatalogue) {
    for (int slides = 0; slides < 3; ++slides) {
        // The value is a position in the current list, so each slide puts the third dungeon first:
        // 3 to 5, then 5 to 7, then 7 and 8, where the catalogue ends.
        slide({.highestTollDungeonToShow = 3});
    }
    EXPECT_THAT(numbers(DungeonKind::toll), ElementsAre(7, 8));
    EXPECT_FALSE(catalogue.build(DungeonKind::toll, 9, tuning));
    EXPECT_FALSE(catalogue.build(DungeonKind::toll, 0, tuning));
}

TEST_F(DungeonLists, TheDebugSwitchClearsDungeonsAndKeepsRealTimes) {
    tuning.inputVars.setDungeonsComplete = 2;
    DungeonTimes& times = player.dungeonTimes[DungeonKind::normal];
    // A time the player really achieved, set before the switch acts. It has to survive, while
    // levels without a time receive their par, such as 122 seconds for level 2.
    times[1][1] = 5s;
    updateDungeonList(player, catalogue, tuning, log);

    EXPECT_EQ(player.highestNormalDungeonCompleted, 2);
    EXPECT_EQ(findDungeon(player, DungeonKind::normal, 2)->levels[3].status, ProgressStatus::clear);
    EXPECT_EQ(findDungeon(player, DungeonKind::normal, 3)->dungeon.status, ProgressStatus::fresh);
    EXPECT_EQ(times[1][1], 5s);
    EXPECT_EQ(times[1][2], 122s);
}

TEST_F(DungeonLists, ASingleDungeonCountsTheDebugSwitchInTheRecordButLeavesTheLists) {
    tuning.inputVars.setDungeonsComplete = 2;
    // A copy, so the comparison further down shows that building a single dungeon left the lists
    // as they were.
    const auto lists = player.dungeonLists;
    DungeonTimes& times = player.dungeonTimes[DungeonKind::normal];
    times[1][1] = 5s;

    const std::optional<DungeonEntry> second =
        updateDungeonList(player, DungeonKind::normal, 2, catalogue, tuning, log);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->dungeon.status, ProgressStatus::clear);
    EXPECT_EQ(player.highestNormalDungeonCompleted, 2);
    EXPECT_EQ(times[1][1], 5s);
    // Times are indexed by dungeon and level counted from 1, the levels of an entry from 0.
    EXPECT_EQ(times[2][4], second->levels[3].par);
    EXPECT_EQ(player.dungeonLists, lists);
    EXPECT_FALSE(updateDungeonList(player, DungeonKind::toll, 9, catalogue, tuning, log));

    // The switch only raises the progress: with two dungeons set complete, a player already at 7
    // stays at 7.
    player.highestNormalDungeonCompleted = 7;
    (void)updateDungeonList(player, DungeonKind::normal, 8, catalogue, tuning, log);
    EXPECT_EQ(player.highestNormalDungeonCompleted, 7);
}

}  // namespace
}  // namespace model
