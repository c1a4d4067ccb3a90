/*
 * Plays battles by touch and checks the rules that tie together the board, the monsters, the loot
 * and the saved player. Many waits are worked out from the game's own clock, so a changed delay
 * shows up here as a wrong count. The last fixture plays at random through several monster packs
 * and compares the objects and timers left afterwards with those before the first battle.
 */
#include <set>

#include "model/battle/special_attacks.h"
#include "screens/battle/battle_screen_test.h"

namespace battle {
namespace {

class PlayTest : public BattleScreenTest {
protected:
    PlayTest() { beginAsVeteran(); }

    long indicators() { return std::ssize(state().tileBoard.nextRowColours); }

    /// Brings a bottom row of one colour.
    void bringRow(ColorCode color) {
        // Fills the coming row at once instead of letting it gather, then waits until it has moved
        // onto the board and the list is empty. The board must be running. Rows already there move
        // up by one.
        state().tileBoard.nextRowColours.assign(model::boardColumns, color);
        ASSERT_TRUE(waitUntil([this] { return indicators() == 0; }));
    }
};

TEST(BoardGeometryTest, FindsCellsAndTheirNearNeighbours) {
    const BoardGeometry geometry(kit::ScreenLayout(Box::at({}, kit::contentSize)));
    EXPECT_EQ(geometry.centreOf({9, 10}), (Vec2{349.5, 364}));
    // Cells lie 35 units apart, and an edge belongs to the cell on its right or above it: column 2
    // begins at x = 52, and column 1 at 17, which leaves 16 outside.
    EXPECT_EQ(geometry.cellAt({52, 626.5}), (Cell{2, 2}));
    EXPECT_EQ(geometry.cellAt({367, 346.5}), (Cell{9, 10}));
    EXPECT_EQ(geometry.cellAt({16, 644}), std::nullopt);
    // From the centre of {1, 1} the neighbours are 35 units off, beyond the limit of 28. The point
    // {44, 642} is about 25.6 from the centre of {1, 2} and finds it; {18, 660} leans away from
    // both neighbours.
    EXPECT_EQ(geometry.nearestNeighbourCell({1, 1}, {34.5, 644}, 28), std::nullopt);
    EXPECT_EQ(geometry.nearestNeighbourCell({1, 1}, {44, 642}, 28), (Cell{1, 2}));
    EXPECT_EQ(geometry.nearestNeighbourCell({1, 1}, {18, 660}, 28), std::nullopt);
}

TEST_F(PlayTest, EnteringCountsTheTryAndSaves) {
    enter(arena);
    // Reads the saved copy, so the try counts even if the battle never reaches its end.
    const model::PlayerInfo saved = *savedPlayer();
    EXPECT_EQ(model::findLevel(saved, arena)->tries, 1);
    EXPECT_EQ(model::findLevel(saved, arena)->status, model::ProgressStatus::entered);
    EXPECT_EQ(saved.lastDungeonEntered, arena);
}

TEST_F(PlayTest, TheBoardStartsWithTheHealthBarsAndBringsARowEveryElevenTicks) {
    enter({wave({"wasp"})});
    EXPECT_TRUE(staysPaused(3950ms));
    wait(150ms);
    EXPECT_FALSE(isBoardPaused());
    // This ends at most eleven ticks after the board's start, so ten colours have gathered and the
    // tick that moves them up is still to come. The 200 ms after it carry the test past that tick.
    wait(11 * state().tileBoard.gameSpeed - 150ms);
    EXPECT_EQ(indicators(), 10);
    EXPECT_EQ(tileCount(), 0);
    wait(200ms);
    EXPECT_EQ(tileCount(), 10);
}

TEST_F(PlayTest, OnlyALongStraightDragIsASwipe) {
    fight({wave({"wasp"})});
    // At this speed no row arrives by itself, so the counts below come from the drags alone.
    model::setGameSpeed(state(), 60s);
    wait(1s);
    // The counts add up from drag to drag. Exactly 100 units up is too short, and 101 up with 50
    // sideways too slanted; 101 up with 49 sideways brings the first ten tiles, and the long drag
    // the next ten.
    for (const auto& [to, tiles] :
         {std::pair{Vec2{192, 520}, 0}, {{242, 519}, 0}, {{241, 519}, 10}, {{192, 200}, 20}}) {
        driver().drag({192, 620}, to, 100ms);
        wait(200ms);
        EXPECT_EQ(tileCount(), tiles) << to.x << ", " << to.y;
    }
    EXPECT_EQ(player().hintTracker[model::Hint::swipeUp].count, 2);
    EXPECT_EQ(state().chosenTarget, 0);

    state().tileBoard.nextRowColours.assign(model::boardColumns, ColorCode::red);
    swipe();
    wait(200ms);
    // With a full row already waiting, the swipe brings in that row alone, 20 + 10 = 30, and one
    // colour of the next row follows.
    EXPECT_EQ(tileCount(), 30);
    EXPECT_EQ(indicators(), 1);
}

TEST_F(PlayTest, ATapAnswersAtOnceUnlessTheFingerDrifts) {
    fight({wave({"golem", "golem"})});
    bringRow(ColorCode::red);
    const Vec2 tile = scene().geometry().centreOf({1, 5});
    // A drift of 21 units is no longer a tap, so all ten tiles stay; the drift of 20 below still
    // is one.
    driver().drag(tile, tile + Vec2{21, 0}, 50ms);
    EXPECT_EQ(tileCount(), 10);

    // Choosing the second golem first makes the loss of health below attributable to the tap on
    // the tiles.
    tap({270, 170});
    EXPECT_EQ(state().chosenTarget, 2);
    driver().drag(tile, tile + Vec2{20, 0}, 50ms);
    EXPECT_EQ(tileCount(), 0);
    EXPECT_LT(state().battleStats.monster(2).health.target, state().battleStats.monster(2).health.max);
    wait(100ms);
    EXPECT_EQ(timesPlayed("touchPrimary_10"), 1);
}

TEST_F(PlayTest, LootIsHandedOnInTheOrderWon) {
    ui().tuning.levelVars.chanceToFindLootNormal.uncleared = 1;
    fight({wave({"wasp", "spider", "wasp"}), model::ChestWave{.quality = 3}});
    killMonsters();
    wait(4500ms);
    // This tap alone does not win the chest; the two further down do.
    tap({192, 160});
    EXPECT_TRUE(staysPaused(3s));
    EXPECT_EQ(state().battleStats.playerLootBags, 3);
    EXPECT_EQ(state().battleStats.playerChests, 0);

    tap({192, 160});
    tap({192, 160});
    wait(800ms);
    EXPECT_EQ(state().battleStats.playerChests, 1);
    acknowledge("Current Time");
    ASSERT_TRUE(waitForScene(kit::scenes::lootDropA.name));
    EXPECT_EQ(lootDrop->levelId.justCleared, true);
    EXPECT_EQ(lootDrop->levelId.tries, 1);
    EXPECT_EQ(findLevel(player(), lootDrop->levelId)->id, lootDrop->levelId) << "noted on the level's own id";
    // Three bags from the first wave and the chest from the second, which therefore comes last.
    ASSERT_EQ(lootDrop->loot.size(), 4U);
    EXPECT_TRUE(std::holds_alternative<model::Chest>(lootDrop->loot.back()));
}

TEST_F(PlayTest, AWinWithoutLootIsTimedReportedAndSavedHere) {
    ui().tuning.levelVars.chanceToFindLootNormal.uncleared = 0;
    ui().tuning.levelVars.minimumLootBagsInNormalLevel.uncleared = 0;
    fight({wave({"wasp"}), wave({"wasp"})});
    wait(1s);
    killMonsters();
    // Lets the first wave's board stop, so that the wait below is for the second.
    wait(100ms);
    ASSERT_TRUE(waitForBoard());
    killMonsters();
    acknowledge("incomplete");
    ASSERT_TRUE(waitForScene(kit::scenes::dungeonMenuA.name));

    // The clock starts 1250 ms before the board in each wave, and stands still between them.
    const model::PlayerInfo saved = *savedPlayer();
    // The first wave counts 1250 ms and the second spent fighting, the other 1250 ms and an
    // immediate kill: 2250 + 1250 = 3500.
    EXPECT_NEAR(model::bestTime(saved, arena)->count(), 3500, 150);
    EXPECT_EQ(model::findLevel(saved, arena)->status, model::ProgressStatus::clear);
    // Entering set the tries to 1, and clearing the level takes them back to 0.
    EXPECT_EQ(model::findLevel(saved, arena)->tries, 0);
    EXPECT_THAT(device().analytics.events,
                testing::Contains(testing::Field(&host::LocalAnalytics::Event::name, "DungeonWonNormal")));
}

TEST_F(PlayTest, AQuickChainIsAnnouncedAndStrikesWhenItBreaks) {
    fight({wave({"golem"})});
    // Enough health to outlast the taps and the combo's strike; the reference follows the same
    // meter throughout.
    model::Meter& health = state().battleStats.monster(1).health = model::Meter::full(1000);
    for (const ColorCode color : {ColorCode::red, ColorCode::green, ColorCode::blue}) {
        bringRow(color);
    }
    // Works from the top row down. Clearing a lower row first would let the others drop, and the
    // next tap would miss its row.
    for (int row = 3; row >= 1; --row) {
        tap(scene().geometry().centreOf({row, 5}));
        wait(300ms);
    }
    EXPECT_TRUE(hasText(ui().texts.comboText(1)));
    const double afterTaps = health.target;
    // With no further tap the chain breaks in this time, and its strike takes health beyond what
    // the taps took.
    wait(2s);
    EXPECT_LT(health.target, afterTaps);
    EXPECT_FALSE(hasText(ui().texts.comboText(1)));
}

TEST_F(PlayTest, AComboKillLiftsTheCurseOnScreenToo) {
    fight({wave({"wasp"})});
    state().battleStats.monster(1).health = model::Meter::full(1000);
    bringRow(ColorCode::yellow);
    // The tile is followed by its id because its cell changes: three more rows lift it to row 4,
    // and clearing them lets it fall again.
    const model::TileId cursed = state().tileGrid[{1, 1}].id;
    state().tileGrid[{1, 1}].effect = model::TileEffect{.kind = model::SpecialEffect::death, .owner = 1};
    for (const ColorCode color : {ColorCode::red, ColorCode::green, ColorCode::blue}) {
        bringRow(color);
    }
    // Asks the view rather than the state, since the curse has to vanish from both.
    const auto shown = [&] { return scene().views().board->tile(cursed)->effectShown(); };
    EXPECT_EQ(shown(), model::SpecialEffect::death);

    for (int row = 3; row >= 1; --row) {
        tap(scene().geometry().centreOf({row, 5}));
        wait(300ms);
    }
    // Lowered after the last tap, so that the kill can only come from the combo's strike.
    state().battleStats.monster(1).health.target = 1;
    ASSERT_TRUE(waitUntil([&] { return !state().battleStats.isMonsterAlive(1); }, 2s));
    EXPECT_FALSE(state().tileGrid[*state().tileGrid.find(cursed)].effect);
    EXPECT_EQ(shown(), std::nullopt);
}

class MonkeyTest : public PlayTest {
protected:
    /// Taps and swipes anywhere, with every first encounter still to come, until the battle is left or time is up.
    void maul(const model::MonsterWave& pack) {
        player().inventory.platinum = 2;
        player().tutorials = {};
        player().tutorials.markDone(model::Tutorial::dungeon1);
        player().tutorials.markDone(model::Tutorial::dungeon2);
        enter({pack, pack, model::ChestWave{}});
        // The monsters' health can be set once the first wave has begun.
        ASSERT_TRUE(waitUntil([this] { return state().waveIndex == 1; }));
        for (int slot = 1; slot <= std::ssize(pack.specs); ++slot) {
            state().battleStats.monster(slot).health = model::Meter::full(40);
        }
        // The scene is checked before each move because the notes on effects read the battle's
        // state.
        for (int move = 0; move < 1500 && driver().scene() == kit::scenes::enterDungeon.name; ++move) {
            noteEffects();
            const Vec2 point{hand_.fraction() * kit::contentSize.x, hand_.fraction() * kit::contentSize.y};
            // Of every five moves, one is a swipe, one taps the best group and three tap at
            // random.
            if (move % 5 == 0) {
                driver().drag(point, point + Vec2{0, -150}, 66ms);
            } else if (move % 5 == 1) {
                tapBestGroup();
            } else {
                tap(point);
            }
            wait(Time(hand_.between(0, 200)));
        }
    }

    /// What is still alive, in objects and timers, once the battle has been left.
    std::pair<std::size_t, std::size_t> leave() {
        ui().gotoScene(kit::scenes::dungeonMenuA, kit::Change::fromDungeon);
        // The pauses let the scene change and the music wind down, so that nothing on its way out
        // is counted.
        wait(2s);
        ui().sound.stopMusic();
        wait(3s);
        return {engine().stage().objectCount(), engine().scheduler().pendingCount()};
    }

    std::set<model::SpecialEffect> effectsMet;

private:
    void noteEffects() {
        for (const Cell cell : model::allCells) {
            if (const model::BoardCell& tile = state().tileGrid[cell]; tile.effect || tile.blinded) {
                // A tile that is blinded and has an effect as well is noted for the effect alone.
                effectsMet.insert(tile.effect ? tile.effect->kind : model::SpecialEffect::blind);
            }
        }
    }

    // The fixed seed repeats the same touches in each run, while the packs within a run get
    // different ones.
    base::Random hand_{7};
};

TEST_F(MonkeyTest, RandomTouchesThroughEveryEffectLeaveNothingBehind) {
    // The baseline is taken by the same route before any battle, so the two counts are comparable.
    const auto atRest = leave();
    for (const model::MonsterWave& pack :
         {wave({"medusa", "rat", "slimeAll"}), wave({"wolfColor", "goblinBombLayer", "minotaur"}),
          wave({"tibal", "treeGiant", "golem"}), wave({"snakeEye", "mummy", "critterAll"}),
          wave({"hellLionTwoOfThree", "snail"})}) {
        maul(pack);
        EXPECT_EQ(leave(), atRest);
    }
    // Shows that the comparison above covered battles in which twelve different effects appeared.
    EXPECT_THAT(effectsMet, testing::SizeIs(12));
}

}  // namespace
}  // namespace battle
