/*
 * Turns a tile that strikes into lost health for the raiders, and handles knockouts and the
 * passing of effects between tiles. strikeRaiders removes the tile, settles the colour, lowers the
 * health targets and adds blows and slides to the caller's volley. Knockouts are only reported
 * there, and applyKnockouts carries them out for a list of colours. Raiders fall later, when the
 * meters are updated, so isAlive still shows the state before the strikes.
 */
#include "model/battle/strikes.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "model/formulas.h"

namespace model {
namespace {

/// The run of damage marks at the top of a column steps down onto a plain tile, so the push brings it back up.
void lowerDamageMarks(TileGrid& tileGrid, int column, Volley& volley) {
    int row = boardRows;
    while (row >= 1 && tileGrid[{row, column}].has(SpecialEffect::damage)) {
        --row;
    }
    if (!tileGrid.holdsPlainTile({row, column})) {
        return;
    }
    // Works from the lowest mark up, so that no mark overwrites one that has yet to move. With
    // marks on the two top rows, the lower goes first, then the upper takes its place, and the top
    // cell is left without an effect.
    for (; row < boardRows; ++row) {
        volley.slides.push_back(moveEffect(tileGrid, {row + 1, column}, {row, column}));
    }
}

/// The colour specials bear the names of the raiders that they draw every strike to.
ColorCode redirect(const BattleState& battle, ColorCode color) {
    // Only specials of the current target count, and the last match wins. A yellow tile is
    // redirected too, and then hits one raider in full instead of all three by a third.
    for (const ActiveSpecial& special : battle.specialAttacks) {
        const std::optional<Raider> hated = fromName<Raider>(nameOf(special.attack.effect));
        if (special.owner == battle.currentTarget && hated && battle.battleStats.raiders[*hated].isAlive) {
            color = colorCodeOf(*hated);
        }
    }
    return color;
}

}  // namespace

Strike strikeRaiders(BattleState& battle, Cell cell, Volley& volley) {
    // A copy, because the effect may slide away and the cell is cleared before colour and knockout
    // are read.
    const BoardCell tile = battle.tileGrid[cell];
    const double multiplier = tile.has(SpecialEffect::damage) ? tile.effect->multiplier : 1;
    if (tile.has(SpecialEffect::damage)) {
        lowerDamageMarks(battle.tileGrid, cell.column, volley);
    }
    battle.tileGrid.clearCell(cell);

    const MonsterRecord* monster = battle.targetMonster();
    if (monster == nullptr) {
        return {};
    }
    const ColorCode color = redirect(battle, tile.color);
    const bool shared = color == ColorCode::yellow;
    Strike strike{.color = color, .knockout = tile.has(SpecialEffect::knockout)};
    for (const Raider raider : allOf<Raider>) {
        RaiderStats& stats = battle.battleStats.raiders[raider];
        if (!stats.isAlive || (!shared && color != colorCodeOf(raider))) {
            continue;
        }
        const double weapon = monster->weapon.damage;
        const double whole =
            calculateDamageDealt(weapon, 0, battle.playerInfo.characters[raider].armor, 1, weapon, battle.log);
        const double damage = shared ? base::round(whole / 3) : whole;
        // The blow keeps the damage without the multiplier: a yellow strike of 12 gives 4 to each
        // raider, and a multiplier of 2 takes 8 health while the blow says 4.
        stats.health.changeStat(-damage * multiplier);
        // Lets updateHealth report this loss as a hit.
        stats.health.changed = true;
        volley.blows.push_back({cell, raider, damage});
        if (damage == 0) {
            strike.color = ColorCode::none;
        }
    }
    return strike;
}

void applyKnockouts(BattleState& battle, const std::vector<ColorCode>& colors) {
    for (const ColorCode color : colors) {
        const std::optional<Raider> aimedAt = raiderOf(color);
        auto order = allOf<Raider>;
        // Starts the round at the raider aimed at, or at a random one if the colour belongs to
        // nobody. For raiders A, B, C and a hit on B the order is B, C, A.
        std::ranges::rotate(order, std::ranges::find(order, aimedAt ? *aimedAt : randomRaider(battle.random)));
        for (const Raider next : order) {
            RaiderStats& raider = battle.battleStats.raiders[next];
            // isAlive does not yet show a knockout from this same list, so the saved health is
            // tested as well. Two knockouts of one colour thus take two raiders.
            if (raider.isAlive && raider.knockoutHealth <= 0) {
                raider.knockoutHealth = std::exchange(raider.health.target, 0);
                break;
            }
        }
    }
}

EffectSlide moveEffect(TileGrid& tileGrid, Cell from, Cell to) {
    // Replaces whatever effect the receiving tile had, and leaves the giving tile without one.
    tileGrid[to].effect = std::exchange(tileGrid[from].effect, std::nullopt);
    return {.onto = tileGrid[to].id, .rows = to.row - from.row, .columns = to.column - from.column};
}

}  // namespace model
