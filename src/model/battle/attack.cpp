/*
 * Resolves a tap on the board from the touched cell to the settled grid. handleBoardTap first
 * finds an effect tile or a group, then charges stamina, and only for a large enough group goes on
 * to the attack, which clears the tiles, strikes the target and may kill it. Stamina is paid
 * before the strike is judged, so that order decides whether a hit lands. Columns are closed and
 * tiles dropped last, once every cell to be cleared is empty.
 */
#include "model/battle/attack.h"

#include <algorithm>
#include <cmath>

#include "model/battle/targeting.h"
#include "model/formulas.h"

namespace model {
namespace {

constexpr double poweredUpDamage = 500;
/// The stamina reminder does not break into a chain longer than this.
constexpr int longestInterruptedStreak = 2;

/// What a tap on one cell takes hold of.
struct Selection {
    // True with an empty group means that an effect tile took the tap; false with a filled group
    // means that the group is too small.
    bool ok = false;
    TileGroup group;
};

Selection select(BattleState& battle, Cell cell, TapResult& result) {
    // Effect tiles are tried before groups. The tap is recorded even when the push is blocked, so
    // a tap that goes on to its fallback can leave two entries.
    if (const std::optional<EffectTap> tap = tapEffectTile(battle, cell)) {
        result.effectTaps.push_back(*tap);
        return {.ok = tap->kind != EffectTap::Kind::pushBlocked};
    }
    TileGroup group = findTouchingGroup(battle.tileGrid, cell);
    // Braced initialisers are evaluated left to right, so the size is checked before the group is
    // moved away.
    return {.ok = isValidGroup(battle, group), .group = std::move(group)};
}

double staminaCost(const BattleState& battle, Raider raider) {
    // Needs a filled target slot, as the pointer is not tested here; handleBoardTap turns back
    // early without one.
    return calculateStaminaLoss(battle.playerInfo.characters[raider].strength, battle.targetMonster()->armor);
}

// A raider's own colour costs the full amount even when the group is too small to attack. Yellow
// concerns every living raider: a valid group restores a third of the gain, a small one takes a
// third of the cost. Thirds are rounded up, so a cost of 7 takes 3.
void applyStaminaChange(BattleState& battle, ColorCode color, const TileGroup& group) {
    for (const Raider raider : allOf<Raider>) {
        RaiderStats& stats = battle.battleStats.raiders[raider];
        if (!stats.isAlive) {
            continue;
        }
        if (color == colorCodeOf(raider)) {
            stats.stamina.changeStat(-staminaCost(battle, raider));
        } else if (color == ColorCode::yellow && !isValidGroup(battle, group)) {
            stats.stamina.changeStat(-std::ceil(staminaCost(battle, raider) / 3));
        } else if (color == ColorCode::yellow) {
            const double gain = calculateStaminaGain(battle.playerInfo.characters[raider].strength,
                                                     battle.targetMonster()->armor, static_cast<int>(group.size()));
            stats.stamina.changeStat(std::ceil(gain / 3));
            stats.stamina.changed = true;
        }
    }
}

/// Counts a tap on a group that was too small. Returns whether the stamina reminder is due.
bool countWastedTap(BattleState& battle) {
    const HintRule& rule = battle.tuning.inputVars.hintTracker.rules[Hint::noStamina];
    const auto& raiders = battle.battleStats.raiders;
    int& count = battle.playerInfo.hintTracker[Hint::noStamina].count;
    ++count;
    // The count keeps growing while another condition fails, so once past the threshold the
    // reminder comes with the first wasted tap that meets them all. A successful attack sets it
    // back to 0.
    const bool due = count >= rule.threshold && battle.combo.comboStreak <= longestInterruptedStreak &&
                     std::ranges::any_of(raiders, [](const RaiderStats& each) { return each.stamina.target <= 1; }) &&
                     std::ranges::any_of(raiders, [](const RaiderStats& each) { return each.health.target >= 1; }) &&
                     rule.isOpenAt(battle.playerInfo.nextNormalDungeon());
    if (due) {
        count = 0;
    }
    return due;
}

int countHits(const BattleState& battle, Raider raider, int tiles) {
    // The weapon test swaps the raider's own pattern for two blanks and a hit.
    const HitPattern testPattern{.hits = {false, false, true}, .end = PatternEnd::stop};
    const HitPattern& pattern =
        battle.playerInfo.weaponTest ? testPattern : battle.playerInfo.characters[raider].hitPattern;
    // Only the number of hits is taken from the pattern; spreadHits decides which tiles get them.
    return static_cast<int>(std::ranges::count(calculateTilesThatDoDamage(pattern, tiles), true));
}

double hitDamage(const BattleState& battle, Raider raider, int tileIndex) {
    const bool weaponTest = battle.playerInfo.weaponTest;
    // Skips the formula, so armor and the tile's position make no difference.
    if (weaponTest && battle.tuning.inputVars.weaponPoweredUp) {
        return poweredUpDamage;
    }
    const CharacterStats& stats = battle.playerInfo.characters[raider];
    return calculateDamageDealt(weaponTest ? stats.damageCombo : stats.damage, stats.damageAdd,
                                battle.targetMonster()->armor, tileIndex, stats.damageCombo, battle.log);
}

/// Decides which of the group's tiles hit, and lands them if the raider has one more tap's worth of stamina.
void damageMonster(BattleState& battle, Raider raider, Milliseconds now, GroupAttack& attack) {
    const int size = static_cast<int>(attack.tiles.size());
    const std::vector<bool> hits = spreadHits(size, countHits(battle, raider, size));
    const RaiderStats& fighter = battle.battleStats.raiders[raider];
    // The cost of this tap is already gone. With a cost of 3, a raider who had 5 now has 2 and
    // misses, while one who had 6 has 3 and hits. It is settled once, so a group's hits all land
    // or all miss.
    const bool lands = fighter.isAlive && fighter.stamina.target >= staminaCost(battle, raider);
    for (int i = 0; i < size; ++i) {
        TileOutcome& tile = attack.tiles[i];
        if (hits[i] && lands) {
            tile.kind = TileOutcome::Kind::hit;
            tile.damage = hitDamage(battle, raider, i + 1);
            // changeStat clamps at 0, so surplus damage from later tiles is harmless.
            battle.battleStats.monster(battle.currentTarget).health.changeStat(-tile.damage);
        } else if (hits[i]) {
            tile.kind = TileOutcome::Kind::miss;
        }
    }

    WeaponTally& record = battle.weaponStats[raider];
    // Recorded for misses as well, unlike the damage below.
    record.attackStats.push_back(size);
    // spreadHits marks the first tile whenever there is a hit at all, so this asks whether
    // anything struck. Otherwise the combo chain is left untouched.
    if (lands && hits.front()) {
        const CharacterStats& stats = battle.playerInfo.characters[raider];
        // Three hits with a damage of 20 and a combo damage of 40 are recorded as 1.5.
        record.damageStats.push_back(static_cast<double>(std::ranges::count(hits, true)) * stats.damage /
                                     stats.damageCombo);
        attack.combo = advanceCombo(battle, raider, now);
    }
}

GroupAttack attackWithGroup(BattleState& battle, const TileGroup& group, Milliseconds now) {
    // The colour has to be read before the loop clears the cells.
    GroupAttack attack{.color = battle.tileGrid[group.front()].color};
    for (const Cell cell : group) {
        attack.tiles.push_back({.cell = cell});
        battle.tileGrid.clearCell(cell);
    }
    selectTargetMonster(battle);

    std::vector<Cell> cursed;
    if (const std::optional<Raider> raider = raiderOf(attack.color)) {
        damageMonster(battle, *raider, now, attack);
        // A landed hit is required, so a tap that misses cannot trigger the kill.
        if (attack.tiles.front().kind == TileOutcome::Kind::hit &&
            battle.battleStats.monster(battle.currentTarget).health.target <= 0) {
            cursed = killMonster(battle, battle.currentTarget);
        }
    } else {
        attack.tiles.front().kind = TileOutcome::Kind::hit;
        attack.combo = keepComboAlive(battle, now);
    }

    updateAdjacentEffects(battle.tileGrid, group);
    // Held back until the neighbours of the group have been updated; these cells are not part of
    // the group passed there.
    for (const Cell cell : cursed) {
        battle.tileGrid.clearCell(cell);
    }
    return attack;
}

void settleBoard(BattleState& battle) {
    for (const auto& [from, to] : closeEmptyColumns(battle.tileGrid)) {
        battle.log.line("Move Colomn Over(from/to) = {},{} / {},{}", from.row, from.column, to.row, to.column);
    }
    battle.log.line("-----------Move Tile Rows Down----------");
    dropTiles(battle.tileGrid);
}

}  // namespace

std::vector<bool> spreadHits(int tiles, int hits) {
    std::vector<bool> marks(tiles, false);
    // No hits leave every mark false; with any hits there must be at least one tile.
    if (hits == 1) {
        marks.front() = true;
    } else if (hits > 1) {
        const int gaps = hits - 1;
        // The tiles between the ends divided by the gaps, rounded up. For 7 tiles and 3 hits the
        // step is 3, marking 0, 3 and 6.
        const int step = std::max((tiles - 2 + gaps - 1) / gaps, 1);
        // Rounding up can run the last step into the final tile. For 7 tiles and 5 hits the step
        // of 2 would reach index 6 too early, so proportional places are used: 0, 1, 3, 4 and then
        // 6.
        const bool stepFits = step * (hits - 2) < tiles - 1;
        for (int i = 0; i < gaps; ++i) {
            marks[stepFits ? step * i : i * (tiles - 1) / gaps] = true;
        }
        marks.back() = true;
    }
    return marks;
}

TapResult handleBoardTap(BattleState& battle, const BoardTap& tap) {
    TapResult result;
    if (battle.targetMonster() == nullptr) {
        return result;
    }
    Selection selection = select(battle, tap.cell, result);
    // The fallback replaces the first choice only if it is usable; otherwise a small group under
    // the finger itself is still the one charged.
    if (!selection.ok && tap.fallback) {
        if (Selection second = select(battle, *tap.fallback, result); second.ok) {
            selection = std::move(second);
        }
    }

    if (selection.group.empty()) {
        // An accepted selection without a group comes from an effect tile, so effectTaps has an
        // entry and its last one belongs to this selection. Only a destroyed tile leaves a gap to
        // close.
        if (selection.ok && result.effectTaps.back().kind == EffectTap::Kind::fingerDestroyed) {
            settleBoard(battle);
        }
        return result;
    }
    applyStaminaChange(battle, battle.tileGrid[selection.group.front()].color, selection.group);
    if (!selection.ok) {
        result.showStaminaReminder = countWastedTap(battle);
        return result;
    }
    battle.playerInfo.hintTracker[Hint::noStamina].count = 0;
    result.attack = attackWithGroup(battle, selection.group, tap.time);
    battle.log.line("1)MoveTilesOver");
    settleBoard(battle);
    return result;
}

bool isValidGroup(const BattleState& battle, const TileGroup& group) {
    // The test for emptiness matters if the tuned minimum is 0, since callers read the group's
    // first cell.
    return !group.empty() && std::ssize(group) >= battle.tuning.tileGame.minimumNumberOfTouchingTiles;
}

}  // namespace model
