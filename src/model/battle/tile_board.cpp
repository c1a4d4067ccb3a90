/*
 * Keeps the board rising. Colours gather one at a time in `nextRowColours`, and once ten are there
 * a push lifts the columns, lays those colours as the new bottom row and hands over to the special
 * attacks and the tile effects. The push must come before the spawn, because the spawn overwrites
 * row 1 in each column it fills.
 */
#include "model/battle/tile_board.h"

#include <algorithm>

namespace model {
namespace {

constexpr BattleTime fallMargin{33};

int lowestEmptyRow(const TileGrid& tileGrid, int column) {
    int row = 1;
    while (row <= boardRows && !tileGrid[{row, column}].isEmpty()) {
        ++row;
    }
    return row;
}

void spawnBottomRow(BattleState& battle) {
    int column = 0;
    for (const ColorCode color : battle.tileBoard.nextRowColours) {
        battle.tileGrid.createTile({1, ++column}, color);
    }
    battle.tileBoard.nextRowColours.clear();
}

}  // namespace

bool isNextRowReady(const TileBoard& tileBoard) {
    return std::ssize(tileBoard.nextRowColours) >= boardColumns;
}

ColorCode addIndicator(BattleState& battle) {
    return battle.tileBoard.nextRowColours.emplace_back(randomTileColor(battle.random));
}

Volley pushRowsUp(BattleState& battle) {
    Volley volley;
    std::vector<ColorCode> knockouts;
    for (int column = boardColumns; column >= 1; --column) {
        int gap = lowestEmptyRow(battle.tileGrid, column);
        if (gap > boardRows) {
            // The column is full, so its top tile strikes and row 9 becomes the gap that the rest
            // move into.
            gap = boardRows;
            const Strike strike = strikeRaiders(battle, {gap, column}, volley);
            if (strike.color != ColorCode::none) {
                volley.struck.insert(strike.color);
                if (strike.knockout) {
                    knockouts.push_back(strike.color);
                }
            }
        }
        // Works downwards so that each target is already vacated: a hole in row 4 takes row 3,
        // then 2 fills 3 and 1 fills 2. Tiles above the hole stay put.
        for (; gap > 1; --gap) {
            battle.tileGrid.moveTile({gap - 1, column}, {gap, column});
        }
    }
    applyKnockouts(battle, knockouts);
    return volley;
}

NewRow bringNewRow(BattleState& battle) {
    TileBoard& board = battle.tileBoard;
    // The first push after `waveIndex` changes counts as 1, so the special attacks get a count
    // within the wave.
    board.pushCount = board.pushCountWave == battle.waveIndex ? board.pushCount + 1 : 1;
    board.pushCountWave = battle.waveIndex;

    NewRow row{.overflow = pushRowsUp(battle)};
    spawnBottomRow(battle);
    row.speedNotices = spawnSpecialAttacks(battle, board.pushCount);
    row.effects = updateTileEffects(battle);
    return row;
}

BattleTime fallTime(const TileBoard& tileBoard, int rows, BattleTime untilNextTick) {
    const auto ticksLeft = boardColumns - std::ssize(tileBoard.nextRowColours);
    // With 8 of 10 indicators out, a move time of 100 and 50 until the next tick, the budget is 50
    // + 200 - 33 = 217. Two rows fall at 100 each, three at about 72.
    const BattleTime budget = untilNextTick + ticksLeft * tileBoard.tileMoveTime - fallMargin;
    return rows * tileBoard.tileMoveTime < budget ? tileBoard.tileMoveTime : std::max(budget / rows, BattleTime{});
}

}  // namespace model
