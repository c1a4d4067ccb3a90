/*
 * Decides ahead of the fighting which monsters of a level carry loot, then sets up each wave from
 * that plan. The plan rolls for each monster with the odds of the level and tops up to a minimum;
 * `enterWave` looks up its own row by `waveIndex`, which counts from 1. Both fetch their monsters
 * through the same source, by the same specs, so slots in the plan and in the battle match.
 */
#include "model/battle/waves.h"

#include <algorithm>

#include "model/battle/targeting.h"
#include "model/formulas.h"

namespace model {
namespace {

struct LootOdds {
    double chance = 0;
    int minimum = 0;
};

/// Entry `number`, counted from 1; the nearest one for a number outside the list.
template <typename T>
T nearestEntry(const std::vector<T>& list, int number) {
    // The empty case must come first, as there is no valid range to clamp to.
    return list.empty() ? T{} : list[std::clamp(number, 1, static_cast<int>(list.size())) - 1];
}

// Special levels go by difficulty, toll levels by level number, and normal ones by whether they
// are cleared and how far behind the player's progress they lie.
LootOdds lootOdds(const BattleState& battle) {
    const LevelVars& vars = battle.tuning.levelVars;
    const DungeonLevel& level = battle.currentLevel();
    if (level.id.type == DungeonKind::special) {
        return {vars.chanceToFindLootSpecial[level.difficulty], vars.minimumLootBagsInSpecialLevel[level.difficulty]};
    }
    if (level.id.type == DungeonKind::toll) {
        return {nearestEntry(vars.chanceToFindLootToll, level.id.level),
                nearestEntry(vars.minimumLootBagsInTollLevel, level.id.level)};
    }
    if (level.status != ProgressStatus::clear) {
        return {vars.chanceToFindLootNormal.uncleared, vars.minimumLootBagsInNormalLevel.uncleared};
    }
    const std::vector<double>& chances = vars.chanceToFindLootNormal.cleared;
    const std::vector<int>& minimums = vars.minimumLootBagsInNormalLevel.cleared;
    // With dungeon 7 the highest completed, a cleared level of dungeon 8 gives 1, of dungeon 7
    // gives 2 and of dungeon 5 gives 4. The cap makes all older dungeons share the last chance.
    const int recency = std::min(battle.playerInfo.highestNormalDungeonCompleted + 2 - level.id.dungeon,
                                 static_cast<int>(chances.size()));
    // The minimum is not stretched like the chance: beyond the end of its list it is 0, so old
    // dungeons guarantee no bag.
    return {nearestEntry(chances, recency), recency <= std::ssize(minimums) ? nearestEntry(minimums, recency) : 0};
}

/// Gives a bag to a random monster, or to the next one without. Returns false when all have one.
bool giveBag(LootBagPlan& plan, int battles, base::Random& random) {
    const int firstWave = random.between(0, battles - 1);
    int firstSlot = random.between(0, static_cast<int>(plan[firstWave].size()) - 1);
    // One turn more than there are waves, for the slots that the first turn started after.
    for (int turn = 0; turn <= battles; ++turn, firstSlot = 0) {
        // With two waves of three slots and a start at the last slot of the second, this looks at
        // that slot, then the whole first wave, then the whole second wave.
        std::vector<bool>& bags = plan[(firstWave + turn) % battles];
        if (const auto bagless = std::find(bags.begin() + firstSlot, bags.end(), false); bagless != bags.end()) {
            *bagless = true;
            return true;
        }
    }
    return false;
}

/// The very first level drops a bag from every monster, so that there is loot to teach with.
bool alwaysDropsLoot(const DungeonLevel& level) {
    return level.id.type == DungeonKind::normal && level.id.dungeon == 1 && level.id.level == 1 &&
           level.status != ProgressStatus::clear;
}

void logFighters(const BattleState& battle) {
    for (const std::optional<MonsterRecord>& monster : battle.waveMonsters) {
        if (monster) {
            battle.log.line("Monster {}: health = {}, armor = {}, damage = {}", monster->id, monster->health,
                            monster->armor, monster->weapon.damage);
        }
    }
    for (const Raider raider : allOf<Raider>) {
        const CharacterStats& stats = battle.playerInfo.characters[raider];
        battle.log.line("Raider {}: health = {}, armor = {}, strength = {}, damage = {}", nameOf(raider), stats.health,
                        stats.armor, stats.strength, stats.damage);
    }
}

}  // namespace

LootBagPlan planLootBags(BattleState& battle, const MonsterSource& getMonster) {
    const LootOdds odds = lootOdds(battle);
    LootBagPlan plan;
    int bags = 0;
    int battles = 0;
    for (const Wave& entry : battle.currentLevel().monsters) {
        // An entry that is no monster wave still gets a row, left empty, so that rows keep the
        // numbering of the level's entries.
        std::vector<bool>& slots = plan.emplace_back();
        if (const auto* wave = std::get_if<MonsterWave>(&entry)) {
            ++battles;
            for (const std::string& spec : wave->specs) {
                const std::optional<MonsterRecord> monster = getMonster(spec);
                // The random number is drawn only for a known monster that may carry a bag; other
                // slots use up no draw.
                slots.push_back(monster && monster->hasLootBag && battle.random.fraction() < odds.chance);
                bags += slots.back() ? 1 : 0;
            }
        }
    }
    // A toll level owes its minimum only once chance has given it a bag.
    const bool owesBags = battles > 0 && (battle.levelId.type != DungeonKind::toll || bags > 0);
    // Stops short of the minimum when `giveBag` finds every slot taken, which keeps a small level
    // from looping for ever.
    while (owesBags && bags < odds.minimum && giveBag(plan, battles, battle.random)) {
        ++bags;
    }
    return plan;
}

void enterWave(BattleState& battle, const MonsterWave& wave, const LootBagPlan& plan, const MonsterSource& getMonster) {
    battle.waveMonsters.clear();
    // A wave with more specs than the battle has monster places loses the surplus.
    const auto slots = std::min(std::ssize(wave.specs), std::ssize(battle.battleStats.monsters));
    for (int slot = 1; slot <= slots; ++slot) {
        // An unknown spec still takes up its place as an empty entry, so that later monsters keep
        // their slot numbers.
        std::optional<MonsterRecord>& monster = battle.waveMonsters.emplace_back(getMonster(wave.specs[slot - 1]));
        if (!monster) {
            continue;
        }
        // Overrides the catalogue's flag with the plan's verdict, except in the first level, where
        // the plan is not consulted.
        monster->hasLootBag = alwaysDropsLoot(battle.currentLevel()) || plan[battle.waveIndex - 1][slot - 1];
        calculateMonsterStats(*monster, battle.levelId, battle.playerInfo);
        // Comes after the stats are calculated, so that the meter is filled with the scaled
        // health.
        battle.battleStats.monster(slot) = {.health = Meter::full(monster->health), .isAlive = true};
        for (const SpecialAttack& attack : monster->weapon.specialAttacks) {
            // The owner ties the attack to its slot, which is how a tile effect later knows who
            // laid it.
            battle.specialAttacks.push_back({.attack = attack, .owner = slot});
        }
    }
    // The turn that follows slot 0 is that of the first monster.
    battle.chosenTarget = 0;
    battle.currentTarget = 0;
    // Must follow the loop, since the choice falls on living monsters and the loop is what marks
    // them alive. If none came to life, the target stays 0.
    selectTargetMonster(battle);
    logFighters(battle);
}

}  // namespace model
