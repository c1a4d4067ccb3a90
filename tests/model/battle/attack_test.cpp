/*
 * Plays taps on drawn boards and checks what they do to the monsters, the raiders' stamina, the
 * target and the tiles. handleBoardTap, reached mostly through tap, finds the group under the cell
 * and applies the attack, so one call yields both a result to inspect and a changed battle. Quick
 * taps also build a chain, which comboAttack later releases as extra hits. Most numbers follow
 * from the fixture: a tap costs 3 of 20 stamina and a hit takes 20 of 100 health.
 */
#include "model/battle/battle_fixture.h"
#include "model/battle/meters.h"
#include "model/battle/targeting.h"

namespace model {
namespace {

using testing::ElementsAre;
using Kind = TileOutcome::Kind;

class AttackTest : public BattleTest {
protected:
    // Redraws the whole board first, so whatever earlier taps left on it is gone. With the
    // fixture's pattern all three tiles of a raider's colour hit, which makes 3 * 20 = 60 damage.
    TapResult tapThree(char color, int milliseconds = 0) {
        draw({std::string(3, color)});
        return tap({1, 1}, milliseconds);
    }
};

TEST(SpreadHitsTest, HitsTakeTheEndsAndSpreadBetween) {
    const auto spread = [](int tiles, int hits) {
        std::string marks;
        for (const bool hit : spreadHits(tiles, hits)) {
            marks += hit ? 'x' : '.';
        }
        return marks;
    };
    EXPECT_EQ(spread(2, 1), "x.");
    EXPECT_EQ(spread(7, 3), "x..x..x");
    EXPECT_EQ(spread(10, 4), "x..x..x..x");
    // Four hits leave one gap in five tiles, and it must not fall on either end.
    EXPECT_EQ(spread(5, 4), "xxx.x");
    for (int tiles = 1; tiles <= 90; ++tiles) {
        for (int hits = 0; hits <= tiles; ++hits) {
            // Two hits rounded onto the same tile would lower the count, so this catches
            // collisions at all sizes, none and all tiles hit included.
            ASSERT_EQ(std::ranges::count(spread(tiles, hits), 'x'), hits) << tiles;
        }
    }
}

TEST_F(AttackTest, AGroupHitsVanishesAndTheBoardSettles) {
    player.characters[Raider::red].hitPattern = {.hits = {true, false}};
    draw({"...g.r",  //
          "..brrRb"});
    battle.tileGrid.createTile({2, 5}, ColorCode::red);
    // The pattern of one hit and one pause gives two hits on four tiles, 100 - 2 * 20 = 60. The
    // rock is not part of the group but loses its effect beside it and stays as a plain red tile.
    // The green tile falls, and the columns 3, 4, 6 and 7 close up to 4 to 7.
    const TapResult result = tap({1, 5});
    ASSERT_TRUE(result.attack);
    EXPECT_EQ(result.attack->tiles.size(), 4U);
    EXPECT_EQ(result.attack->tiles.front().cell, (Cell{1, 5}));
    EXPECT_EQ(monsterHealth(), 60);
    EXPECT_EQ(raider(Raider::red).stamina.target, 17);
    EXPECT_EQ(board(), Drawing{"...bgrb"});
}

TEST_F(AttackTest, HitsNeedOneMoreTapsStaminaAndALivingRaider) {
    // A tap costs 3, yet 5 is too little: a hit needs the stamina for this tap and one more, so 6
    // is the least that works.
    raider(Raider::red).stamina.target = 5;
    EXPECT_EQ(tapThree('r').attack->tiles[0].kind, Kind::miss);
    raider(Raider::green).isAlive = false;
    EXPECT_EQ(tapThree('g').attack->tiles[0].kind, Kind::miss);
    EXPECT_EQ(raider(Raider::green).stamina.target, 20);
    EXPECT_EQ(monsterHealth(), 100);

    raider(Raider::red).stamina.target = 6;
    tapThree('r');
    EXPECT_EQ(monsterHealth(), 40);
}

TEST_F(AttackTest, YellowRestoresStaminaButALoneOneCostsEveryone) {
    raider(Raider::blue).stamina.target = 10;
    draw({"yyyy"});
    // Four yellow tiles give blue four points, 10 + 4 = 14, and hit no monster. Red was full at 20
    // and gains nothing, which is why the lone tile later brings it to 19.
    EXPECT_EQ(tap({1, 1}).attack->tiles[3].kind, Kind::noHit);
    EXPECT_EQ(raider(Raider::blue).stamina.target, 14);
    EXPECT_THAT(player.characterYellow.hits, ElementsAre(true));

    draw({"y"});
    EXPECT_FALSE(tap({1, 1}).attack);
    EXPECT_EQ(raider(Raider::blue).stamina.target, 13);
    EXPECT_EQ(raider(Raider::red).stamina.target, 19);
}

TEST_F(AttackTest, TheNeighbourIsUsedOnlyWhenItsGroupIsValid) {
    draw({"bbrggg"});
    // Two blue tiles are too few for a group, so the fallback is not used and the red tile that
    // was tapped costs its raider 3. The second tap goes to green instead, so red pays just once.
    EXPECT_FALSE(handleBoardTap(battle, {.cell = {1, 3}, .fallback = Cell{1, 2}}).attack);
    EXPECT_EQ(handleBoardTap(battle, {.cell = {1, 3}, .fallback = Cell{1, 4}}).attack->color, ColorCode::green);
    EXPECT_EQ(raider(Raider::red).stamina.target, 17);
    EXPECT_EQ(raider(Raider::blue).stamina.target, 20);
}

TEST_F(AttackTest, TapsTurnTheTargetUntilOneIsChosen) {
    startWave({"plain", "plain", "plain"});
    // The dead third monster must be passed over, so the turns run 2, 1, 2. From the fourth tap
    // on, the chosen target 1 stays.
    battle.battleStats.monster(3).isAlive = false;
    std::vector<int> targets;
    for (int turn = 0; turn < 5; ++turn) {
        if (turn == 3) {
            chooseTarget(battle, 1);
        }
        tapThree('y');
        targets.push_back(battle.currentTarget);
    }
    EXPECT_THAT(targets, ElementsAre(2, 1, 2, 1, 1));
}

TEST_F(AttackTest, TheTargetingLessonPointsAtTheFirstWolfElseAtTheFirstMonster) {
    startWave({"wasp", "wolf", "wolf"});
    EXPECT_EQ(monsterToPointAt(battle), 2);
    startWave({"wasp", "spider"});
    battle.currentTarget = 2;
    EXPECT_EQ(monsterToPointAt(battle), 1);
}

TEST_F(AttackTest, AKillEndsTheMonstersSpecialsAndTakesItsCursedTiles) {
    startWave({"mummy"}, {{.effect = SpecialEffect::death}});
    draw({"rrrrrrXgX"});
    // Gives the last cursed tile to another monster, so it has to survive the kill. Six red tiles
    // deal 6 * 20 = 120, more than the 100 health, and the green tile and the X close up towards
    // the middle, from columns 8 and 9 to 5 and 6.
    battle.tileGrid[{1, 9}].effect->owner = 2;
    tap({1, 1});
    EXPECT_EQ(board(), Drawing{"....gX"});
    EXPECT_TRUE(battle.specialAttacks.empty());

    (void)updateMeters(battle);
    EXPECT_TRUE(battle.battleStats.isWaveDead());
    EXPECT_TRUE(tapThree('r').attack);
    EXPECT_EQ(battle.currentTarget, 1);
}

TEST_F(AttackTest, WearingARaiderOutOnSmallGroupsBringsTheReminder) {
    player.highestNormalDungeonCompleted = 1;
    draw({"r"});
    int taps = 1;
    // Six taps leave 20 - 6 * 3 = 2 stamina, less than a tap costs, and the seventh brings the
    // reminder. The limit of 20 ends the loop if it does not come.
    while (!tap({1, 1}).showStaminaReminder && taps < 20) {
        ++taps;
    }
    EXPECT_EQ(taps, 7);
    EXPECT_EQ(player.hintTracker[Hint::noStamina].count, 0);
}

class ComboTest : public AttackTest {
protected:
    /// Five quick taps, which reach the first step with blue and the second with green.
    ComboTest() {
        tuning.tileGame.comboIncrements = {2, 4};
        // Five taps deal 5 * 60 = 300, which leaves 40 for the release to finish. With the usual
        // 100 the monster would die in mid-chain.
        battle.battleStats.monster(1).health = Meter::full(340);
        int time = 0;
        for (const char color : std::string("rgbrg")) {
            steps.push_back(tapThree(color, time += 500).attack->combo.step.value_or(0));
        }
    }

    std::vector<int> steps;
};

TEST_F(ComboTest, EachStepsRaiderHitsWhenTheChainBreaks) {
    EXPECT_THAT(steps, ElementsAre(0, 0, 1, 0, 2));
    // The last quick tap was at 2500, so this one comes 1000 ms later and is still in time, while
    // the one at 9000 is too late.
    EXPECT_TRUE(tapThree('y', 3500).attack->combo.window);
    EXPECT_FALSE(tapThree('y', 9000).attack->combo.window);

    draw({"X"});
    raider(Raider::green).isAlive = false;
    // Green earned the second step but is dead by now, so blue hits alone and takes the last 40
    // health. The kill lifts the curse from the drawn tile, which stays as plain red.
    const ComboRelease release = comboAttack(battle);
    ASSERT_EQ(release.hits.size(), 1U);
    EXPECT_EQ(release.hits[0].raider, Raider::blue);
    EXPECT_EQ(monsterHealth(), 0);
    EXPECT_EQ(board(), Drawing{"r"});
    EXPECT_EQ(battle.combo.comboStreak, 0);
}

TEST_F(ComboTest, AChainDoesNotReachIntoTheNextWave) {
    // The steps from the constructor belong to the old wave, so the release finds no target
    // although a living monster stands there.
    startWave({"plain"});
    EXPECT_FALSE(comboAttack(battle).foundTarget);
    battle.waveMonsters.clear();
    EXPECT_FALSE(comboAttack(battle).foundTarget);
}

}  // namespace
}  // namespace model
