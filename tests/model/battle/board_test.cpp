/*
 * Checks the tile board rule by rule: a test draws tiles as text, calls a board function on the
 * fixture's battle and compares the redrawn board or the party's health. In a drawing the last
 * string is the bottom row, in column() the last letter is the bottom tile, and a dot is a hole.
 * The battle lives through the whole test, so health, target and speed carry over from one step to
 * the next unless a step resets them.
 */
#include "model/battle/battle_fixture.h"
#include "model/battle/meters.h"
#include "model/battle/tile_board.h"

namespace model {
namespace {

using testing::ElementsAre;
using BoardTest = BattleTest;

TEST_F(BoardTest, ColumnsCloseTowardsTheMiddle) {
    // The left half packs against column 5 and the right half against column 6: in the third case
    // columns 1 and 4 go to 4 and 5, while 8 and 10 go to 6 and 7. When the left half is empty, as
    // in the second case, the right half moves one column further and fills 5 to 9.
    const std::pair<Drawing, Drawing> cases[] = {
        {{"r.gbyrgb.y"}, {".rgbyrgby"}},
        {{".....rgbyr"}, {"....rgbyr"}},
        {{"g........b", "r..y...g.b"}, {"...g..b", "...rygb"}},
        {{}, {}},
    };
    for (const auto& [before, after] : cases) {
        draw(before);
        closeEmptyColumns(battle.tileGrid);
        EXPECT_EQ(board(), after);
    }
}

TEST_F(BoardTest, TilesFallInOrderWithTheirEffects) {
    draw(column("g.R..b."));
    dropTiles(battle.tileGrid);
    EXPECT_EQ(board(), column("gRb"));
}

TEST_F(BoardTest, LongFallsHurryWhenThePushIsNear) {
    // Two rows at 100 each need 200 of the 333 left, so the normal time stands. Four rows would
    // need 400, so each row is cut to 75 and the fall ends after 300. With nothing left the tiles
    // drop at once.
    const TileBoard ready{.nextRowColours = std::vector(10, ColorCode::red), .tileMoveTime = BattleTime(100)};
    EXPECT_EQ(fallTime(ready, 2, BattleTime(333)), BattleTime(100));
    EXPECT_EQ(fallTime(ready, 4, BattleTime(333)), BattleTime(75));
    EXPECT_EQ(fallTime(ready, 1, BattleTime(0)), BattleTime(0));
}

TEST_F(BoardTest, APushFillsOnlyTheLowestHole) {
    // The push lifts the three blue tiles into the hole and stops there. The green tiles above it
    // stay, nothing leaves the board and the bottom place is free for the new row.
    draw(column("gg.bbb"));
    EXPECT_TRUE(pushRowsUp(battle).blows.empty());
    EXPECT_EQ(board(), column("ggbbb."));
}

TEST_F(BoardTest, OverflowStrikesTheRaidersOfItsColour) {
    // Nine tiles fill a column, so a push drives out the top one. A green tile costs its raider
    // 12, a yellow one splits the 12 into 4 for each raider, and D doubles it to 24 for red, the
    // colour under the effect letters.
    const std::pair<std::string, std::vector<double>> cases[] = {
        {"gbbbbbbbb", {100, 88, 100}},
        {"ybbbbbbbb", {96, 96, 96}},
        {"Dbbbbbbbb", {76, 100, 100}},
        {"Kbbbbbbbb", {0, 100, 100}},
    };
    for (const auto& [tiles, health] : cases) {
        // Strikes add up across cases, so each case has to start from full health.
        std::ranges::for_each(battle.battleStats.raiders, restoreRaider);
        draw(column(tiles));
        EXPECT_FALSE(pushRowsUp(battle).struck.empty());
        EXPECT_EQ(partyHealth(), health) << tiles;
    }
    // The last case ran K: its ordinary strike comes first, and the 100 - 12 = 88 left is
    // remembered before the knockout sets the health to 0.
    EXPECT_EQ(raider(Raider::red).knockoutHealth, 88);
}

TEST_F(BoardTest, DamageMarksKeepRidingAtTheTopUnlessAnEffectIsBelow) {
    // The two marks hold the top places while the green tile beneath them is driven out for the
    // usual 12. In the second drawing the tile under D carries an effect itself, so D cannot ride
    // on it and is pushed out.
    draw(column("DDgbbbbbb"));
    EXPECT_EQ(pushRowsUp(battle).blows.front().damage, 12);
    EXPECT_EQ(board(), column("DDbbbbbb."));

    draw(column("DRbbbbbbb"));
    EXPECT_TRUE(pushRowsUp(battle).slides.empty());
    EXPECT_EQ(board(), column("Rbbbbbbb."));
}

TEST_F(BoardTest, AYellowStrikeTooWeakToHurtIsSilent) {
    // A damage of 1 shared by three raiders leaves less than one point each, so no strike is
    // reported and no health is lost.
    battle.waveMonsters[0]->weapon.damage = 1;
    draw(column("ybbbbbbbb"));
    EXPECT_TRUE(pushRowsUp(battle).struck.empty());
    EXPECT_THAT(partyHealth(), ElementsAre(100, 100, 100));
}

TEST_F(BoardTest, TheTargetsGrudgeRedirectsStrikesWhileThatRaiderLives) {
    // The attack with the red effect belongs to the first monster alone, so it turns strikes
    // towards red only while that monster is the target.
    startWave({"angry", "plain"}, {{.effect = SpecialEffect::red}});
    const auto overflow = [&](const std::string& top) {
        draw(column(top + "bbbbbbbb"));
        (void)pushRowsUp(battle);
        return partyHealth();
    };
    // Yellow would have cost each raider 4, but the grudge puts the whole 12 on red. Health isn't
    // restored between these calls, so every later expectation includes the strikes before it.
    EXPECT_THAT(overflow("y"), ElementsAre(88, 100, 100));
    battle.currentTarget = 2;
    EXPECT_THAT(overflow("g"), ElementsAre(88, 88, 100));
    battle.currentTarget = 1;
    // With red down the grudge has no one to turn to, and the blue tile strikes blue again.
    raider(Raider::red).isAlive = false;
    EXPECT_THAT(overflow("b"), ElementsAre(88, 88, 88));
}

TEST_F(BoardTest, KnockoutsPassOnToTheNextRaiderStanding) {
    raider(Raider::blue).isAlive = false;
    // The first knockout takes green. The second finds green down, passes over blue, who isn't
    // alive, and takes red. Blue still shows 100 because only its isAlive flag was cleared.
    applyKnockouts(battle, {ColorCode::green, ColorCode::green});
    EXPECT_THAT(partyHealth(), ElementsAre(0, 0, 100));
}

class SpawnTest : public BattleTest {
protected:
    // Draws one plain green row before spawning, so any letter other than g in the result comes
    // from this push alone.
    std::string spawnOnFreshRow(int push) {
        draw({"gggggggggg"});
        (void)spawnSpecialAttacks(battle, push);
        return board().back();
    }
};

TEST_F(SpawnTest, TheScheduleAddsTheFirstSpawn) {
    startWave({"medusa"}, {{.effect = SpecialEffect::rock, .firstSpawn = 2, .spawnEvery = 3, .power = 1}});
    std::vector<int> pushes;
    for (int push = 1; push <= 10; ++push) {
        if (spawnOnFreshRow(push) != "gggggggggg") {
            pushes.push_back(push);
        }
    }
    // Every third push counted from the first would be 1, 4, 7 and 10. Push 1 lies before
    // firstSpawn and stays empty, and push 2 is added as the first spawn.
    EXPECT_THAT(pushes, ElementsAre(2, 4, 7, 10));
}

TEST_F(SpawnTest, PatternsCycleAndRivalsShareTheRow) {
    const SpecialAttack rocks{.effect = SpecialEffect::rock, .power = PowerWord::all, .pattern = {{1, 0, 1}, {}}};
    const SpecialAttack poison{.effect = SpecialEffect::poison, .power = 1, .pattern = {{1, 1}}};
    startWave({"both"}, {rocks, poison});
    // Rocks take columns 1 and 3. Poison wants 1 and 2 but finds 1 taken, so its single tile goes
    // to 2. On push 2 the rock pattern's empty row leaves column 1 to the poison, and push 3
    // starts the pattern again.
    EXPECT_EQ(spawnOnFreshRow(1), "RPRggggggg");
    EXPECT_EQ(spawnOnFreshRow(2), "Pggggggggg");
    EXPECT_EQ(spawnOnFreshRow(3), "RPRggggggg");
}

TEST_F(SpawnTest, BlindTilesStayPlayable) {
    startWave({"snakeEye"}, {{.effect = SpecialEffect::blind, .power = 12}});
    // Blinded tiles keep their letter in the drawing and still join a group by colour. A power of
    // 12 is more than the row holds, so it ends at ten tiles.
    EXPECT_EQ(spawnOnFreshRow(1), "gggggggggg");
    const TileGroup group = findTouchingGroup(battle.tileGrid, {1, 1});
    EXPECT_EQ(std::ranges::count_if(group, [&](Cell cell) { return battle.tileGrid[cell].blinded; }), 10);
}

TEST_F(SpawnTest, SpeedStopsAtItsLimitAndOutlastsTheWaveButThePushCountDoesNot) {
    const auto newRow = [&] {
        battle.tileBoard.nextRowColours.assign(boardColumns, ColorCode::green);
        return bringNewRow(battle);
    };
    player.hintTracker[Hint::gameSpeed].count = 600;
    startWave({"wolf"}, {{.effect = SpecialEffect::speed, .power = -200}});
    // Each push reports its speed notice, even when the interval already stands at the minimum.
    for (int push = 0; push < 3; ++push) {
        EXPECT_EQ(newRow().speedNotices.size(), 1U);
    }
    // A new wave starts the push count again, hence 1 after a single row, while speed and move
    // time stay at their limits until a reset.
    startWave({"plain"});
    newRow();
    EXPECT_EQ(battle.tileBoard.pushCount, 1);
    EXPECT_EQ(battle.tileBoard.gameSpeed, tuning.tileGame.tileSpawnSpeedMinimum);
    EXPECT_EQ(battle.tileBoard.tileMoveTime, tuning.tileGame.tileMovmentSpeedMinimum);
    EXPECT_EQ(player.hintTracker[Hint::gameSpeed].count, tuning.tileGame.tileSpawnSpeedMinimum.count());

    changeGameSpeed(battle, PowerWord::reset);
    EXPECT_EQ(battle.tileBoard.gameSpeed, tuning.tileGame.tileSpawnSpeed);
}

}  // namespace
}  // namespace model
