/*
 * Gives battle tests their common steps: prepare a player, enter a level, wait for the board, then
 * play it or force an outcome. One of the begin methods comes first, then enter() or fight(); the
 * helpers that read or change the battle need its scene to be on the screen.
 */
#include "screens/battle/battle_screen_test.h"

#include <algorithm>

namespace battle {

void BattleScreenTest::beginAsNovice() {
    skipTitle();
    standInFor(kit::scenes::lootDropA, lootDrop);
    standInFor(kit::scenes::dungeonMenuA, dungeonChoice);
    standInFor(kit::scenes::itemStore, itemStore, true);
}

void BattleScreenTest::beginAsVeteran() {
    beginAsNovice();
    for (const model::Tutorial flag : model::allOf<model::Tutorial>) {
        player().tutorials.markDone(flag);
    }
}

void BattleScreenTest::enter(const model::LevelId& level) {
    ui().gotoScene(kit::scenes::enterDungeon, kit::Change::toDungeon,
                   {.dungeonLevelToLoad = level, .dungeonTypeLoaded = level.type});
    ASSERT_TRUE(waitForScene(kit::scenes::enterDungeon.name));
}

void BattleScreenTest::enter(const Waves& waves) {
    // The waves are written into the player's own copy of the arena level, so this must happen
    // before the level is entered, and the player must have that level.
    model::findLevel(player(), arena)->monsters = waves;
    enter(arena);
}

void BattleScreenTest::fight(const Waves& waves) {
    enter(waves);
    ASSERT_TRUE(waitForBoard());
}

BattleScene& BattleScreenTest::scene() {
    // The cast to a reference throws std::bad_cast if another scene is showing, rather than giving
    // null.
    return dynamic_cast<BattleScene&>(*engine().scenes().current());
}

long BattleScreenTest::tileCount() {
    return std::ranges::count_if(model::allCells, [this](Cell cell) { return !state().tileGrid[cell].isEmpty(); });
}

testing::AssertionResult BattleScreenTest::waitForBoard() {
    return waitUntil([this] { return !isBoardPaused(); });
}

testing::AssertionResult BattleScreenTest::staysPaused(Time time) {
    // Turns the wait round: running out of time is the success, so a passing call takes the whole
    // `time`.
    return waitUntil([this] { return !isBoardPaused(); }, time) ? testing::AssertionFailure() << "the board ran"
                                                                : testing::AssertionSuccess();
}

void BattleScreenTest::acknowledge(std::string_view title) {
    ASSERT_TRUE(waitForText(title));
    wait(400ms);
    tapText("OK");
}

void BattleScreenTest::swipe() {
    driver().drag({192, 620}, {192, 480}, 100ms);
}

void BattleScreenTest::tapBestGroup() {
    model::TileGroup best;
    for (const Cell cell : model::allCells) {
        model::TileGroup group = model::findTouchingGroup(state().tileGrid, cell);
        // Among groups of equal size the first one found stays. Nothing is tapped if even the
        // largest is not valid.
        if (group.size() > best.size()) {
            best = std::move(group);
        }
    }
    if (model::isValidGroup(state(), best)) {
        tap(scene().geometry().centreOf(best.front()));
    }
}

testing::AssertionResult BattleScreenTest::playUntil(std::string_view text) {
    // At most 1000 turns of 400 ms, so 400 seconds of play.
    for (int turn = 0; turn < 1000 && !findText(text); ++turn) {
        if (!isBoardPaused()) {
            tapBestGroup();
        }
        wait(400ms);
    }
    return hasText(text);
}

void BattleScreenTest::killMonsters() {
    for (model::MonsterStats& monster : state().battleStats.monsters) {
        // Only the state changes here; the caller has to let time pass before the battle can
        // react.
        monster.health.target = 0;
    }
}

void BattleScreenTest::killParty() {
    for (model::RaiderStats& raider : state().battleStats.raiders) {
        raider.health.target = 0;
    }
}

}  // namespace battle
