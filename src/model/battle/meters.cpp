/*
 * Moves the shown health and stamina towards their targets and derives falls and revivals from
 * that movement. Other code changes targets only, and the next updateMeters call turns those
 * changes into events, so isAlive can lag behind a target that has already reached zero. The
 * remaining functions work on the targets: they find a fallen raider, move health from a teammate
 * or give back what a knockout took. Falls and revivals also feed the counters behind the revive
 * lesson.
 */
#include "model/battle/meters.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace model {
namespace {

constexpr double donatedShare = 0.1;

// Health jumps to its target in one update. A fall or revival is the change of isAlive across that
// jump, so both are read before isAlive is overwritten: 30 to 0 on a living raider is a fall, 0 to
// 10 on a dead one a revival.
MeterChange updateHealth(Meter& health, bool& isAlive) {
    if (health.current == health.target) {
        return {};
    }
    MeterChange change{.healthMoved = true, .fromFull = health.current >= health.max};
    const bool lost = health.current > health.target;
    health.current = health.target;
    change.fell = isAlive && health.current <= 0;
    change.revived = !isAlive && health.current > 0;
    isAlive = health.current > 0;
    // The mark is used up only when health went down, so a gain leaves it for a later loss. A
    // fatal hit uses it up as well but reports a fall instead.
    change.struck = lost && std::exchange(health.changed, false) && isAlive;
    return change;
}

void updateStamina(RaiderStats& raider, MeterChange& change) {
    Meter& stamina = raider.stamina;
    if (!raider.isAlive || stamina.current == stamina.target) {
        return;
    }
    change.staminaMoved = true;
    change.refreshed = stamina.current < stamina.target && std::exchange(stamina.changed, false);
    const double step = raider.staminaReductionIncrement;
    // Moves by at most one step and lands exactly on the target: with a step of 10, 50 goes to 60
    // for a target of 80, but to 55 for a target of 55. The step must not be negative, or the
    // bounds of the clamp would cross.
    stamina.current = std::clamp(stamina.target, stamina.current - step, stamina.current + step);
}

/// Counts a fall that a teammate could have undone. Returns whether the revive lesson is due, which depends on the
/// falls of the last few levels rather than on this one.
bool countFall(BattleState& battle) {
    const HintVars& hints = battle.tuning.inputVars.hintTracker;
    const HintRule& rule = hints.rules[Hint::reviveCharacter];
    const bool couldRevive = std::ranges::any_of(battle.battleStats.raiders, [&](const RaiderStats& raider) {
        return raider.health.target >= hints.healthToCountAsValid * raider.health.max;
    });
    HintCounter& counter = battle.playerInfo.hintTracker[Hint::reviveCharacter];
    if (couldRevive) {
        ++counter.count;
    }
    // Any revival counted so far holds the lesson back. Setting it to 1 below does the same after
    // the lesson has come due, even if the rule is not open for the player's dungeon.
    if (counter.revival != 0 || base::totalTableValues(counter.lastCounts) <= rule.threshold) {
        return false;
    }
    counter.lastCounts = hints.lastCountsResetTable;
    counter.revival = 1;
    return rule.isOpenAt(battle.playerInfo.nextNormalDungeon());
}

}  // namespace

MeterUpdate updateMeters(BattleState& battle) {
    MeterUpdate update;
    for (const Raider color : allOf<Raider>) {
        RaiderStats& raider = battle.battleStats.raiders[color];
        MeterChange& change = update.raiders[color];
        change = updateHealth(raider.health, raider.isAlive);
        if (change.fell) {
            battle.log.line("Kill Character {}", base::firstToUpper(nameOf(color)));
            // The compound assignment calls countFall for each fall, even when the lesson is
            // already due, so no fall goes uncounted.
            update.showReviveLesson |= countFall(battle);
        } else if (change.revived) {
            battle.log.line("Revive Character {}", base::firstToUpper(nameOf(color)));
            ++battle.playerInfo.hintTracker[Hint::reviveCharacter].revival;
        }
        updateStamina(raider, change);
    }
    for (MonsterStats& monster : battle.battleStats.monsters) {
        if (update.monsters.emplace_back(updateHealth(monster.health, monster.isAlive)).fell) {
            battle.log.line("Kill Character Monster");
        }
    }
    return update;
}

std::optional<Raider> findFallenRaider(const BattleState& battle) {
    for (const Raider color : allOf<Raider>) {
        if (battle.battleStats.raiders[color].health.target <= 0) {
            return color;
        }
    }
    battle.log.line("All characters are alive");
    return std::nullopt;
}

HealthOffer findHealthDonor(const BattleStats& stats, Raider color) {
    const double amount = std::ceil(donatedShare * stats.raiders[color].health.max);
    const auto healthOf = [&](Raider raider) { return stats.raiders[raider].health.target; };
    std::optional<Raider> donor;
    for (const Raider other : allOf<Raider>) {
        // A donor must hold twice the amount. For a maximum of 95 the amount is 9.5 rounded up to
        // 10, so 20 health is enough. On a tie the earlier raider stays the donor.
        if (other != color && healthOf(other) >= 2 * amount && (!donor || healthOf(other) > healthOf(*donor))) {
            donor = other;
        }
    }
    return {donor, amount};
}

PortraitTouch touchPortrait(BattleState& battle, Raider color) {
    using enum PortraitTouch::Outcome;
    RaiderStats& raider = battle.battleStats.raiders[color];
    const auto [donor, amount] = findHealthDonor(battle.battleStats, color);
    if (raider.health.target >= raider.health.max - amount) {
        return {alreadyHealthy};
    }
    // The saved health comes back whole and costs no teammate anything, so this goes before the
    // donor check.
    if (raider.knockoutHealth > 0) {
        raider.health.target = std::exchange(raider.knockoutHealth, 0);
        return {healed};
    }
    if (!donor) {
        battle.log.line("Not enough health to give away. Amount tested = {}", amount);
        return {noDonor};
    }
    raider.health.changeStat(amount);
    battle.battleStats.raiders[*donor].health.changeStat(-amount);
    return {healed, donor};
}

// Leaves isAlive alone, so that the next updateMeters reports the revival. Knockout health left
// over here would keep applyKnockouts from choosing this raider and could later overwrite the
// health on a touch.
void restoreRaider(RaiderStats& raider) {
    raider.health.target = raider.health.max;
    raider.stamina.target = raider.stamina.max;
    raider.stamina.current = 0;
    raider.knockoutHealth = 0;
}

}  // namespace model
