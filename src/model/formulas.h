// The game's arithmetic: stats from gear, monsters scaled to their level, damage, stamina and combos.
#pragma once

#include <optional>

#include "base/log.h"
#include "base/random.h"
#include "model/monster.h"
#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

/// The sum over a raider's three worn items.
[[nodiscard]] int calculateGearLevel(const PlayerInfo& player, Raider raider);

/// The sum over all nine worn items.
[[nodiscard]] int calculateGearLevel(const PlayerInfo& player);

/// Sets `staminaBase` and `staminaMax` from the record's `gearLevel`, and leaves `stamina` alone.
void calculateStaminaMeter(PlayerInfo& player, const Tuning& tuning);

[[nodiscard]] CharacterStats calculateStats(const PlayerInfo& player, Raider raider, const Tuning& tuning);

/// Brings everything that follows from the worn gear up to date: the raiders' stats, `gearLevel` and the meter's size.
void applyWornGear(PlayerInfo& player, const Tuning& tuning);

/// The nine slots from weakest to strongest, ties in random order.
[[nodiscard]] GearSlots getQualityOrderedGearTable(const PlayerInfo& player, base::Random& random);

/// A level's stamina cost in stored units at this gear level along the cost curve, offset included.
[[nodiscard]] int calculateStaminaCost(double gearLevel, const Tuning& tuning);

/// Stored stamina units as the player sees them.
[[nodiscard]] int shownStamina(int stored, const Tuning& tuning);

/// Turns a catalogue monster's factors into its values in this level.
void calculateMonsterStats(MonsterRecord& monster, const LevelId& level, const PlayerInfo& player);

using ComboWindow = std::chrono::duration<double, std::milli>;

/// The combo window at this row tick if the touch falls within it, else nothing.
[[nodiscard]] std::optional<ComboWindow> calculateCombo(Milliseconds now, Milliseconds previous, Milliseconds rowTick,
                                                        const Tuning& tuning);

/// At least 1. `hit` counts from 1, and only the first hit adds `damageAdd` to the damage. Logs its figures.
[[nodiscard]] double calculateDamageDealt(double damage, double damageAdd, double armor, int hit, double damageCombo,
                                          const base::Log& log);

/// What one touch costs a raider.
[[nodiscard]] double calculateStaminaLoss(double strength, double monsterArmor);

/// What a yellow group restores, before it is shared out.
[[nodiscard]] double calculateStaminaGain(double strength, double monsterArmor, int groupSize);

}  // namespace model
