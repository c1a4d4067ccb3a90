/*
 * Runs the life of the effects that lie on tiles: laying them, giving each a turn when a row
 * arrives, wearing them down beside cleared groups and answering taps. A turn either changes the
 * grid at once, as for ice, climbing marks and slime, or only plans work in an `Aftermath`. The
 * row update then recolours, spreads poison and sets off bombs, in that order, and reports it all
 * in one `EffectsPass`. An effect sits on a tile without replacing it, so removing the effect
 * leaves a plain tile that can be matched again.
 */
#include "model/battle/tile_effects.h"

#include <algorithm>
#include <array>
#include <set>

namespace model {
namespace {

void addOnce(std::vector<Cell>& cells, Cell cell) {
    if (std::ranges::find(cells, cell) == cells.end()) {
        cells.push_back(cell);
    }
}

// The list must not be empty, since the upper bound would then be -1.
int randomIndex(base::Random& random, const auto& list) {
    return random.between(0, static_cast<int>(list.size()) - 1);
}

TileEffect freshSlime(BattleState& battle) {
    const int life = battle.random.between(battle.tuning.tileGame.slimeLifeMin, battle.tuning.tileGame.slimeLifeMax);
    return {.kind = SpecialEffect::slime, .time = life, .startTime = life};
}

// Counts down for a new row and for a cleared neighbour alike. A time of 2 survives one call; a
// time of 1 reaches 0 and the tile is plain again.
void countDownIce(BoardCell& tile) {
    if (--tile.effect->time < 1) {
        tile.effect.reset();
    }
}

void climb(TileGrid& tileGrid, Cell cell, EffectsPass& pass) {
    const Cell above{cell.row + 1, cell.column};
    // A mark in the bottom row waits until a push has raised its tile. It also stays where it is
    // under a hole, under another effect and in the top row.
    if (cell.row > 1 && tileGrid.holdsPlainTile(above)) {
        pass.slides.push_back(moveEffect(tileGrid, cell, above));
    }
}

// Takes `free` by value because it strikes out random cells until no more than
// `slimeDivisionNumber` are left. With three free cells and a limit of 2, one is dropped and two
// slimes are born.
void splitSlime(BattleState& battle, Cell cell, std::vector<Cell> free, EffectsPass& pass) {
    while (std::ssize(free) > battle.tuning.tileGame.slimeDivisionNumber) {
        free.erase(free.begin() + randomIndex(battle.random, free));
    }
    for (const Cell child : free) {
        // Each child is laid on the parent's cell first, so that every slide starts there, with a
        // life of its own.
        battle.tileGrid[cell].effect = freshSlime(battle);
        pass.slides.push_back(moveEffect(battle.tileGrid, cell, child));
    }
    // The parent is spent, even if no child was allowed.
    battle.tileGrid[cell].effect.reset();
}

// A slime rests for one turn, wanders while it has life left, then splits. With a life of 3 it
// goes 3 to 2 in place, 2 to 1 and 1 to 0 with a move each, and divides on the fourth turn.
void updateSlime(BattleState& battle, Cell cell, EffectsPass& pass) {
    TileEffect& slime = *battle.tileGrid[cell].effect;
    if (slime.time > 0 && slime.time == slime.startTime) {
        --slime.time;
        return;
    }
    const std::vector<Cell> free = freeNeighbours(battle.tileGrid, cell);
    // A hemmed-in slime loses no life; it carries on when a neighbour comes free.
    if (free.empty()) {
        return;
    }
    if (slime.time > 0) {
        // The count must drop before the move, because the effect leaves this cell with it.
        --slime.time;
        pass.slides.push_back(moveEffect(battle.tileGrid, cell, free[randomIndex(battle.random, free)]));
    } else {
        splitSlime(battle, cell, free, pass);
    }
}

void recolourTile(BattleState& battle, Cell cell, double difficulty, EffectsPass& pass) {
    ColorCode color = randomTileColor(battle.random);
    // The higher the difficulty, the more often the colour is steered away from those of the plain
    // neighbours, which makes a new group less likely.
    if (battle.random.fraction() <= difficulty) {
        std::set<ColorCode> taken;
        for (const Cell neighbour : freeNeighbours(battle.tileGrid, cell)) {
            taken.insert(battle.tileGrid[neighbour].color);
        }
        // Steps through the colours, numbered from 1, with the last wrapping round to 1. The size
        // check ends the search when the neighbours show every colour; the drawn one then stands.
        while (std::ssize(taken) < tileColorCount && taken.contains(color)) {
            color = static_cast<ColorCode>(static_cast<int>(color) % tileColorCount + 1);
        }
    }
    // Drawing the old colour leaves the tile and its id alone. Otherwise a new tile with a new id
    // takes the cell.
    if (color != battle.tileGrid[cell].color) {
        pass.recoloured.push_back(battle.tileGrid.createTile(cell, color));
    }
}

std::vector<TileGroup> findPoisonPatches(const TileGrid& tileGrid) {
    std::vector<Cell> seeds;
    // Rows and columns count from 1 on the board but from 0 in this array.
    std::array<std::array<bool, boardColumns>, boardRows> poisoned{};
    for (const Cell cell : allCells) {
        if (tileGrid[cell].has(SpecialEffect::poison)) {
            seeds.push_back(cell);
            poisoned[cell.row - 1][cell.column - 1] = true;
        }
    }
    return base::findGroupsOfTouchingTiles(seeds, poisoned);
}

/// Poisons at most one tile beside the patch.
void spreadPoison(BattleState& battle, TileGroup patch) {
    // Starting at a random tile of the patch, and below at a random side of each tile, keeps the
    // spread from favouring one direction. The walk still covers the whole patch, so a patch fails
    // to grow only when no plain tile touches it.
    std::ranges::rotate(patch, patch.begin() + randomIndex(battle.random, patch));
    for (const Cell source : patch) {
        std::array<Cell, 4> neighbours = neighboursOf(source);
        std::ranges::rotate(neighbours, neighbours.begin() + randomIndex(battle.random, neighbours));
        for (const Cell neighbour : neighbours) {
            if (battle.tileGrid.holdsPlainTile(neighbour)) {
                battle.tileGrid[neighbour].effect = TileEffect{.kind = SpecialEffect::poison};
                return;
            }
        }
    }
}

/// What bombs and randomize tiles have in store, carried out once every effect has had its turn.
struct Aftermath {
    struct Recolouring {
        // The difficulty is stored with the cell because each randomize tile brings its own.
        Cell cell;
        double difficulty;
    };

    std::vector<Recolouring> recolourings;
    std::vector<Cell> blast;
};

void planRecolouring(const TileGrid& tileGrid, Cell cell, Aftermath& aftermath) {
    const TileEffect& effect = *tileGrid[cell].effect;
    for (const Cell near : cellsInRadius(tileGrid, cell, effect.radius)) {
        // Neither a randomize tile in the bottom row nor a target there takes part. From row 2
        // with radius 1, at most three tiles are planned: left, right and above.
        if (cell.row > 1 && near.row > 1 && tileGrid[near].isPlain()) {
            aftermath.recolourings.push_back({near, effect.difficulty});
        }
    }
}

void planBlast(const BattleState& battle, Cell cell, Aftermath& aftermath) {
    // A bomb bides its time in the lowest rows, one for each entry of `bombAngles`. With four
    // entries it waits in rows 1 to 4 and goes off in row 5.
    if (cell.row <= std::ssize(battle.tuning.tileGame.bombAngles)) {
        return;
    }
    // Bombs whose ranges overlap share this list, so a cell hit by two of them strikes once.
    addOnce(aftermath.blast, cell);
    for (const Cell near : cellsInRadius(battle.tileGrid, cell, battle.tileGrid[cell].effect->radius)) {
        addOnce(aftermath.blast, near);
    }
}

// The cell must hold an effect. The kinds that fall to the default do nothing here; poison is
// handled patch by patch in `updateTileEffects`.
void takeTurn(BattleState& battle, Cell cell, EffectsPass& pass, Aftermath& aftermath) {
    switch (battle.tileGrid[cell].effect->kind) {
        case SpecialEffect::knockout:
        case SpecialEffect::damage:
            return climb(battle.tileGrid, cell, pass);
        case SpecialEffect::ice:
            return countDownIce(battle.tileGrid[cell]);
        case SpecialEffect::slime:
            return updateSlime(battle, cell, pass);
        case SpecialEffect::randomize:
            return planRecolouring(battle.tileGrid, cell, aftermath);
        case SpecialEffect::bomb:
            return planBlast(battle, cell, aftermath);
        default:
            return;
    }
}

EffectTap tapPushTile(BattleState& battle, Cell cell) {
    using enum EffectTap::Kind;
    TileGrid& tileGrid = battle.tileGrid;
    const int side = isInLeftHalf(cell) ? -1 : 1;
    const Cell next{cell.row, cell.column + side};
    // Past the edge only the effect goes; the tile stays in its cell as a plain one.
    if (!isOnBoard(next)) {
        tileGrid[cell].effect.reset();
        battle.playerInfo.tutorials.markDone(Tutorial::push);
        return {pushRemoved, tileGrid[cell].id, side};
    }
    // A hole blocks the push just as another effect does.
    if (!tileGrid[next].isPlain()) {
        return {pushBlocked, tileGrid[cell].id, side};
    }
    return {pushMoved, moveEffect(tileGrid, cell, next).onto, side};
}

EffectTap tapFingerTile(BattleState& battle, Cell cell) {
    // Read before the cell is cleared, which would set the id to 0.
    const TileId id = battle.tileGrid[cell].id;
    if (--battle.tileGrid[cell].effect->time > 0) {
        return {EffectTap::Kind::fingerPressed, id};
    }
    battle.tileGrid.clearCell(cell);
    battle.playerInfo.tutorials.markDone(Tutorial::finger);
    return {EffectTap::Kind::fingerDestroyed, id};
}

}  // namespace

void applyTileEffect(BattleState& battle, Cell cell, const ActiveSpecial& special) {
    const auto& tileGame = battle.tuning.tileGame;
    const auto& tutorials = battle.playerInfo.tutorials;
    TileEffect effect{.kind = special.attack.effect,
                      .multiplier = special.attack.multiplier,
                      .owner = special.owner,
                      .difficulty = special.attack.difficulty,
                      .radius = special.attack.radius};
    switch (effect.kind) {
        case SpecialEffect::slime:
            // Replaces the whole effect, so the owner and the other fields of the attack go back
            // to their defaults.
            effect = freshSlime(battle);
            break;
        case SpecialEffect::ice:
            effect.time = battle.random.between(tileGame.iceMeltMin, tileGame.iceMeltMax);
            break;
        case SpecialEffect::finger:
            effect.time = tileGame.fingerClicksNeeded;
            effect.arrow = tutorials.isPending(Tutorial::finger);
            break;
        case SpecialEffect::push:
            effect.arrow = tutorials.isPending(Tutorial::push);
            break;
        case SpecialEffect::blind:
            // The flag belongs to the cell's tile and not to the effect, so it outlasts the
            // effect.
            battle.tileGrid[cell].blinded = true;
            break;
        default:
            break;
    }
    battle.tileGrid[cell].effect = effect;
}

void updateAdjacentEffects(TileGrid& tileGrid, const TileGroup& cleared) {
    // Gathered without repeats before anything changes, so that ice beside two tiles of the group
    // melts by one step and not two.
    std::vector<Cell> touched;
    for (const Cell cell : cleared) {
        for (const Cell neighbour : neighboursOf(cell)) {
            if (isOnBoard(neighbour) && tileGrid[neighbour].effect) {
                addOnce(touched, neighbour);
            }
        }
    }
    for (const Cell cell : touched) {
        BoardCell& tile = tileGrid[cell];
        if (tile.has(SpecialEffect::ice)) {
            countDownIce(tile);
        } else if (!tile.has(SpecialEffect::push) && !tile.has(SpecialEffect::finger) &&
                   !tile.has(SpecialEffect::death)) {
            tile.effect.reset();
        }
    }
}

EffectsPass updateTileEffects(BattleState& battle) {
    TileGrid& tileGrid = battle.tileGrid;
    // Patches are taken before anything spreads, so poison laid in this pass does not spread again
    // until the next row.
    const std::vector<TileGroup> poisonPatches = findPoisonPatches(tileGrid);
    // Listed first, so that an effect which moves does not get a second turn in its new cell.
    std::vector<Cell> affected;
    std::ranges::copy_if(allCells, std::back_inserter(affected),
                         [&](Cell cell) { return tileGrid[cell].effect.has_value(); });

    EffectsPass pass;
    Aftermath aftermath;
    // Effects move only onto plain tiles, so a listed cell still holds its own effect when its
    // turn comes.
    for (const Cell cell : affected) {
        takeTurn(battle, cell, pass, aftermath);
    }
    for (const auto& [cell, difficulty] : aftermath.recolourings) {
        recolourTile(battle, cell, difficulty, pass);
    }
    // Poison follows the recolouring, since a tile created later would wipe it out.
    for (const TileGroup& patch : poisonPatches) {
        spreadPoison(battle, patch);
    }
    for (const Cell cell : aftermath.blast) {
        pass.blast.struck.insert(tileGrid[cell].color);
        // Removed before the strike, so that `strikeRaiders` finds no effect on the tile.
        tileGrid[cell].effect.reset();
        strikeRaiders(battle, cell, pass.blast);
    }
    return pass;
}

std::optional<EffectTap> tapEffectTile(BattleState& battle, Cell cell) {
    if (battle.tileGrid[cell].has(SpecialEffect::push)) {
        return tapPushTile(battle, cell);
    }
    if (battle.tileGrid[cell].has(SpecialEffect::finger)) {
        return tapFingerTile(battle, cell);
    }
    return std::nullopt;
}

int tapsNeeded(const TileEffect& effect, Cell cell) {
    if (effect.kind == SpecialEffect::finger) {
        return effect.time;
    }
    // One tap for each column up to the near edge and one to push it off: columns 5 and 6 both
    // need 5, columns 1 and 10 need 1.
    return isInLeftHalf(cell) ? cell.column : boardColumns + 1 - cell.column;
}

}  // namespace model
