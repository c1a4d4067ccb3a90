/*
 * Lets the specials of the wave act on a push, in list order: speed and slow ones change the row
 * tick, the others lay effects on tiles of row 1 when their schedule says so. All of them draw
 * from one random column order, made once per push. Each special remembers in its count which
 * pattern row comes next. The tick stays within the tuning's limits, and the tiles' move time is
 * worked out anew whenever the tick is set.
 */
#include "model/battle/special_attacks.h"

#include <algorithm>
#include <optional>

#include "model/battle/tile_effects.h"

namespace model {
namespace {

// Rests on the order of the enum: an effect declared before rock never lays tiles.
bool laysTiles(SpecialEffect effect) {
    return effect >= SpecialEffect::rock;
}

/// The levels' patterns are drawn for this schedule, which adds `firstSpawn` where one might expect it subtracted.
bool isDue(const SpecialAttack& attack, int pushCount) {
    // With a first spawn of 2 and a spacing of 5, pushes 2, 3, 8 and 13 are due. A spacing of 0
    // means once only, and testing it first keeps the remainder from dividing by zero.
    return pushCount == attack.firstSpawn || (pushCount > attack.firstSpawn && attack.spawnEvery > 0 &&
                                              (pushCount + attack.firstSpawn) % attack.spawnEvery == 0);
}

/// The leftmost free flagged column, or else the next free one of the row's random order, which is used up.
std::optional<Cell> pickSpawnColumn(const TileGrid& tileGrid, const PatternRow& flags, std::vector<int>& order) {
    for (int column = 1; column <= boardColumns; ++column) {
        if (flags[column - 1] && tileGrid[{1, column}].isPlain()) {
            return Cell{1, column};
        }
    }
    // Occupied columns are used up too, so later specials of this push do not try them again. The
    // column found here need not be a flagged one.
    while (!order.empty()) {
        const Cell cell{1, order.front()};
        order.erase(order.begin());
        if (tileGrid[cell].isPlain()) {
            return cell;
        }
    }
    return std::nullopt;
}

void layTiles(BattleState& battle, ActiveSpecial& special, std::vector<int>& order) {
    const std::vector<PatternRow>& pattern = special.attack.pattern;
    const PatternRow flags = pattern.empty() ? PatternRow{} : pattern[special.count - 1];
    const int* power = std::get_if<int>(&special.attack.power);
    // A numeric power sets the number of tiles, otherwise the flags do. A power of 3 on a row with
    // two free flagged columns fills those and one random column. When no column is free, the
    // remaining turns do nothing.
    for (auto left = power != nullptr ? *power : std::ranges::count(flags, true); left > 0; --left) {
        if (const std::optional<Cell> cell = pickSpawnColumn(battle.tileGrid, flags, order)) {
            applyTileEffect(battle, *cell, special);
        }
    }
    if (!pattern.empty()) {
        // The count runs from 1 and wraps: with four rows, 3 gives 4 and 4 gives 1. It moves on
        // only when tiles are laid, not on each push.
        special.count = special.count % static_cast<int>(pattern.size()) + 1;
    }
    // Blind marks are taken off after the whole laying, so they are still in place while further
    // columns are picked.
    for (int column = 1; column <= boardColumns; ++column) {
        if (BoardCell& tile = battle.tileGrid[{1, column}]; tile.has(SpecialEffect::blind)) {
            tile.effect.reset();
        }
    }
}

}  // namespace

std::vector<SpeedNotice> spawnSpecialAttacks(BattleState& battle, int pushCount) {
    std::vector<SpeedNotice> notices;
    std::vector<int> order = battle.random.generateRandomTableOrder(boardColumns);
    for (ActiveSpecial& special : battle.specialAttacks) {
        const SpecialEffect effect = special.attack.effect;
        // These have no schedule and act on each push.
        if (effect == SpecialEffect::speed || effect == SpecialEffect::slow) {
            changeGameSpeed(battle, special.attack.power);
            notices.push_back({effect, special.owner});
        } else if (laysTiles(effect) && isDue(special.attack, pushCount)) {
            layTiles(battle, special, order);
        }
    }
    return notices;
}

void changeGameSpeed(BattleState& battle, const AttackPower& power) {
    const TileGame& tileGame = battle.tuning.tileGame;
    if (power == AttackPower(PowerWord::reset)) {
        setGameSpeed(battle, tileGame.tileSpawnSpeed);
        return;
    }
    const Milliseconds change(std::holds_alternative<int>(power) ? std::get<int>(power) : 0);
    // A reference, so after setGameSpeed it reads the new tick in the hint and the log below.
    const Milliseconds& gameSpeed = battle.tileBoard.gameSpeed;
    if (change.count() < 0 && gameSpeed > tileGame.tileSpawnSpeedMinimum) {
        // A negative change shortens the tick and so speeds up the board: 900 - 200 with a minimum
        // of 800 stops at 800.
        setGameSpeed(battle, std::max(gameSpeed + change, tileGame.tileSpawnSpeedMinimum));
        if (gameSpeed < battle.currentLevel().gameSpeed) {
            int& fastest = battle.playerInfo.hintTracker[Hint::gameSpeed].count;
            fastest = std::min(fastest, static_cast<int>(gameSpeed.count()));
        }
    } else if (change.count() > 0 && gameSpeed < tileGame.tileSpawnSpeedMaximum) {
        setGameSpeed(battle, std::min(gameSpeed + change, tileGame.tileSpawnSpeedMaximum));
    } else {
        return;
    }
    battle.log.line("currentGameSpeed = {} tileMovmentSpeed = {}", gameSpeed.count(),
                    battle.tileBoard.tileMoveTime.count());
}

void setGameSpeed(BattleState& battle, Milliseconds gameSpeed) {
    const TileGame& tileGame = battle.tuning.tileGame;
    // At the minimum tick this is 0 and tiles move in their minimum time. With limits of 500 and
    // 2000, a tick of 1500 gives 0.5, halfway to the normal move time.
    const double slowness = BattleTime(gameSpeed - tileGame.tileSpawnSpeedMinimum) / tileGame.tileSpawnSpeedMaximum;
    battle.tileBoard.gameSpeed = gameSpeed;
    battle.tileBoard.tileMoveTime =
        tileGame.tileMovmentSpeedMinimum + (tileGame.tileMovmentSpeed - tileGame.tileMovmentSpeedMinimum) * slowness;
}

}  // namespace model
