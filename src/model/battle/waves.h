// Which monsters of a level carry loot, and how a wave takes its place in the battle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/battle/battle_state.h"

namespace model {

/// Turns a monster spec into a fresh catalogue record; nothing for a name that the catalogue lacks.
using MonsterSource = std::function<std::optional<MonsterRecord>(const std::string& spec)>;

/// For each entry of the level and each of its slots, whether that monster carries a bag.
using LootBagPlan = std::vector<std::vector<bool>>;

[[nodiscard]] LootBagPlan planLootBags(BattleState& battle, const MonsterSource& getMonster);

/// Scales the monsters of the wave at `waveIndex` to the level, brings them to life and lists their special attacks.
void enterWave(BattleState& battle, const MonsterWave& wave, const LootBagPlan& plan, const MonsterSource& getMonster);

}  // namespace model
