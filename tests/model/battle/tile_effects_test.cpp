/*
 * Checks what special tiles do when a neighbouring group is cleared, when a new row makes them act
 * and when they are tapped. A test draws the board, runs a tap or afterPass and compares the
 * drawing. Effects are drawn as capital letters on a red tile, so an effect that goes away leaves
 * an r. Tile effects keep their time and stage between passes, but a new drawing starts them
 * afresh.
 */
#include "model/battle/battle_fixture.h"

namespace model {
namespace {

using testing::ElementsAre;

class EffectsTest : public BattleTest {
protected:
    // Runs exactly one pass of the effects, without pushing a row, so each call stands for one
    // step of their clocks.
    Drawing afterPass() {
        (void)updateTileEffects(battle);
        return board();
    }

    long count(SpecialEffect effect) {
        return std::ranges::count_if(allCells, [&](Cell cell) { return battle.tileGrid[cell].has(effect); });
    }
};

TEST_F(EffectsTest, AClearedGroupUndoesMostEffectsBesideIt) {
    battle.battleStats.monster(1).health = Meter::full(1000);
    draw({"RPBDZKSFXU", "gggggggggg"});
    tap({1, 1});
    // Seven effects are undone and leave red tiles. F, X and U stay although the cleared group
    // touched them too.
    EXPECT_EQ(board(), Drawing{"rrrrrrrFXU"});
}

TEST_F(EffectsTest, IceCountsEachGroupOnceAndEachRow) {
    draw({"...ggg", "...gIg"});
    // The green group touches the ice on three sides but counts once, so the ice still stands
    // after the tap. The pass supplies the second count and frees the tile.
    tap({1, 4});
    EXPECT_EQ(board(), Drawing{"....I"});
    EXPECT_EQ(afterPass(), Drawing{"....r"});
}

TEST_F(EffectsTest, MarksClimbOneTileButNotFromTheBottomRowOrOntoAnEffect) {
    draw({"ggg",  //
          "gKg",  //
          "gDK",  //
          "Dgg"});
    // Each mark is judged by the board as it was before the pass: the middle D stays because K was
    // above it, even though K climbs away in the same pass. The D in the bottom row doesn't climb
    // at all.
    EXPECT_EQ(afterPass(), (Drawing{"gKg",  //
                                    "grK",  //
                                    "gDr",  //
                                    "Dgg"}));
}

TEST_F(EffectsTest, EachPatchOfPoisonSpreadsByOneTile) {
    draw({"gggggggg", "gPPgggPg"});
    afterPass();
    // Two patches make three poisoned tiles, and each patch adds one, whichever neighbour it
    // picks. In the next drawing only the g is open, since R already carries an effect.
    EXPECT_EQ(count(SpecialEffect::poison), 5);

    draw({"RPPPg"});
    EXPECT_EQ(afterPass(), Drawing{"RPPPP"});
}

TEST_F(EffectsTest, SlimeRestsWandersAndSplits) {
    draw({"Sgb"});
    // The first pass is a rest. On the second the slime moves right and uncovers its red tile, and
    // on the third it splits to both sides and uncovers the green one.
    EXPECT_EQ(afterPass(), Drawing{"Sgb"});
    EXPECT_EQ(afterPass(), Drawing{"rSb"});
    EXPECT_EQ(afterPass(), Drawing{"SgS"});
    // The extra parentheses keep the macro from splitting its argument at the comma in {1, 1}.
    EXPECT_GE((battle.tileGrid[{1, 1}].effect->time), tuning.tileGame.slimeLifeMin);

    draw({"SR"});
    afterPass();
    afterPass();
    // The rock leaves the slime nowhere to go, so it stays with a time of 1.
    EXPECT_EQ((battle.tileGrid[{1, 1}].effect->time), 1);
}

TEST_F(EffectsTest, RandomizeAvoidsTheNeighboursColoursAndSparesTheBottomRow) {
    // The new colour is random, so one round would prove little.
    for (int round = 0; round < 20; ++round) {
        draw({"g..",  //
              "gZR",  //
              "bbb"});
        const Drawing rows = afterPass();
        // The green tile left of Z is the one that changes. It has green above and blue below,
        // which leaves red and yellow. R is passed over because it carries an effect, and the blue
        // tile under Z because it is in the bottom row.
        EXPECT_THAT(rows[1], testing::AnyOf("rZR", "yZR"));
        EXPECT_EQ(rows[2], "bbb");
    }
}

TEST_F(EffectsTest, ABombAboveItsLastHueBlastsItsRadiusIntoTheRaiders) {
    tuning.tileGame.bombAngles = {120, 0};
    draw({"ggg", "gBg", "ggg"});
    // Over a green tile the bomb waits. It goes off in the second drawing, where the tile beneath
    // it is red.
    EXPECT_EQ(afterPass(), (Drawing{"ggg", "gBg", "ggg"}));

    draw({"gyg", "bBF", "gRg", "ggg"});
    EXPECT_EQ(afterPass(), (Drawing{"g.g", "", "g.g", "ggg"}));
    // The blast takes a cross of five tiles, each striking like an overflow. Yellow costs everyone
    // 4, blue another 12 for blue, and B, F and R together 36 for red: 100 - 40, 100 - 4 and 100 -
    // 16.
    EXPECT_THAT(partyHealth(), ElementsAre(60, 96, 84));
}

TEST_F(EffectsTest, APushTileIsTappedToItsEdge) {
    draw({"gUgggRUbb"});
    tap({1, 2});
    // The effect moves one tile to the left and leaves its own red tile behind. A further tap at
    // the edge removes it, and only then is the lesson done.
    EXPECT_EQ(board(), Drawing{"UrgggRUbb"});
    EXPECT_TRUE(player.tutorials.isPending(Tutorial::push));
    tap({1, 1});
    EXPECT_TRUE(player.tutorials.isDone(Tutorial::push));
    tap({1, 7});
    tap({1, 8});
    // Column 10 is empty, so the effect has no tile to move onto and stays in column 9.
    EXPECT_EQ(tap({1, 9}).effectTaps.front().kind, EffectTap::Kind::pushBlocked);
    EXPECT_EQ(board(), Drawing{"grgggRrbU"});
    // None of the five taps on push tiles cost stamina.
    EXPECT_EQ(raider(Raider::red).stamina.target, 20);
}

TEST_F(EffectsTest, AFingerTilesLastTapDestroysIt) {
    draw({"....g", "....F"});
    tap({1, 5});
    // The first tap leaves the tile in place. The second destroys it, and the green tile above
    // drops into the gap.
    EXPECT_EQ(count(SpecialEffect::finger), 1);
    tap({1, 5});
    EXPECT_EQ(board(), Drawing{"....g"});
    EXPECT_TRUE(player.tutorials.isDone(Tutorial::finger));
}

}  // namespace
}  // namespace model
