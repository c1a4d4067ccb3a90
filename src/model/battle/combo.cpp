/*
 * Builds up a chain of quick taps and later releases it as one attack. advanceCombo counts taps
 * and stores the raider for each step reached, keepComboAlive lets a yellow group prolong the
 * chain, and comboAttack empties the stored slots and strikes with them. All three share
 * battle.combo, whose last touch time decides whether a tap is quick enough.
 */
#include "model/battle/combo.h"

#include <algorithm>
#include <utility>

#include "model/battle/targeting.h"
#include "model/formulas.h"

namespace model {
namespace {

std::optional<BattleTime> comboWindow(const BattleState& battle, Milliseconds now) {
    const std::optional<Milliseconds>& previous = battle.combo.lastComboTouchTime;
    if (!previous) {
        return std::nullopt;
    }
    return calculateCombo(now, *previous, battle.tileBoard.gameSpeed, battle.tuning);
}

bool targetShowsHealth(BattleState& battle) {
    // Uses the shown health, which trails the target value, so a monster already beaten can pass
    // until its meter catches up.
    return battle.targetMonster() != nullptr && battle.battleStats.monster(battle.currentTarget).health.current > 0;
}

}  // namespace

ComboProgress advanceCombo(BattleState& battle, Raider raider, Milliseconds now) {
    ComboChain& combo = battle.combo;
    ComboProgress progress{.window = comboWindow(battle, now)};
    // Stored even when the window has closed, so a late tap starts the timing afresh. The first
    // tap is not counted: the streak reaches 1 with the second.
    combo.lastComboTouchTime = now;
    if (!progress.window) {
        return progress;
    }
    ++combo.comboStreak;
    // With increments of 3 and 6, the third and sixth quick taps each add a slot.
    if (std::ranges::count(battle.tuning.tileGame.comboIncrements, combo.comboStreak) > 0) {
        combo.comboWave = battle.waveIndex;
        combo.comboSlots.push_back(raider);
        progress.step = combo.comboStep();
        battle.log.line("--------COMBO {}--------", combo.comboStreak);
    }
    return progress;
}

ComboProgress keepComboAlive(BattleState& battle, Milliseconds now) {
    if (battle.tuning.tileGame.yellowTilesBreakCombos) {
        return {};
    }
    const std::optional<BattleTime> window = comboWindow(battle, now);
    // A late yellow tap leaves the old time in place and so cannot start a chain. Yellow does not
    // raise the streak either.
    if (window) {
        battle.combo.lastComboTouchTime = now;
        battle.log.line("Timer Canceled");
    }
    return {.window = window};
}

ComboRelease comboAttack(BattleState& battle) {
    // Taken and reset before any check, so the chain is spent even if no target is found.
    ComboRelease release{.comboSlots = std::exchange(battle.combo.comboSlots, {})};
    battle.combo.comboStreak = 0;

    const bool otherChosen = battle.chosenTarget != 0 && battle.chosenTarget != battle.currentTarget;
    if (!targetShowsHealth(battle) || otherChosen) {
        selectTargetMonster(battle);
    }
    // A chain whose latest step belongs to an earlier wave does not strike the new one.
    release.foundTarget = targetShowsHealth(battle) && battle.combo.comboWave == battle.waveIndex;
    if (!release.foundTarget) {
        return release;
    }

    battle.log.line("Monster Waves = {} {}", battle.combo.comboWave, battle.waveIndex);
    Meter& health = battle.battleStats.monster(battle.currentTarget).health;
    for (int slot = 1; slot <= std::ssize(release.comboSlots); ++slot) {
        const Raider raider = release.comboSlots[slot - 1];
        // Fallen raiders are passed over but the numbering stays: with the second of three down,
        // the hits carry slots 1 and 3.
        if (battle.battleStats.raiders[raider].isAlive) {
            const CharacterStats& stats = battle.playerInfo.characters[raider];
            const double damage = calculateDamageDealt(stats.damageCombo, stats.damageAdd,
                                                       battle.targetMonster()->armor, 1, stats.damageCombo, battle.log);
            health.changeStat(-damage);
            release.hits.push_back({slot, raider, damage});
        }
    }
    // The target health may already be 0 while the shown value is not, so a release without hits
    // must not kill.
    if (!release.hits.empty() && health.target <= 0) {
        killMonster(battle, battle.currentTarget);
    }
    return release;
}

}  // namespace model
