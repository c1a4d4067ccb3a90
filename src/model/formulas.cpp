/*
 * Turns worn gear, levels and tuning values into the numbers that battles and screens use. Raiders
 * and monsters grow along one shared line, while stamina capacity and stamina cost share a curve
 * over the party's summed gear level. Worn gear feeds the raiders' stats first, then the summed
 * gear level, then the size of the stamina meter. The damage, combo and stamina functions work
 * from their arguments alone and keep no state between calls.
 */
#include "model/formulas.h"

#include <algorithm>
#include <cmath>

#include "base/easing.h"
#include "base/numbers.h"
#include "base/text.h"

// Results are rounded at halves, so the order of the operations in this file is part of the game's balance.
namespace model {
namespace {

constexpr double minimumStat = 10;
constexpr double minimumDamage = 1;
constexpr double gearBonusShare = 0.12;  // The share of a stat that is left for armour and items to supply.

/// The straight line along which raiders and monsters grow.
double statAtLevel(double level) {
    // Starts at 0 and gains 330 over 99 levels, so level 30 gives 100.
    return base::easeNone(level, 0, 330, 99);
}

int alongStaminaCurve(double gearLevel, int start, int end) {
    // Rises fast at first and flattens towards `end`, which it reaches at a summed gear level of
    // 900: nine slots of 100.
    return base::roundToInt(base::easeOutSine(gearLevel, start, end - start, gearSlotCount * maxGearLevel));
}

double raiderStat(double averageGearLevel, int gearBonus) {
    const double stat = statAtLevel(averageGearLevel);
    // An average of 30 gives a stat of 100, less a share of 12, so 88 before the gear bonus. Both
    // terms are rounded separately, and the minimum applies after the bonus is added.
    return std::max(minimumStat, base::round(stat) - base::round(stat * gearBonusShare) + gearBonus);
}

GearSlotEntry bestInSlot(const Inventory& inventory, GearType type, Raider raider) {
    GearSlotEntry slot{.type = type, .color = raider, .gearLevel = inventory.equipped[type][raider].gearLevel};
    for (const InventoryItem& item : inventory.items) {
        // The strict comparison keeps the worn item on a tie, so `isEquipped` turns false only for
        // a real gain.
        if (item.type == type && item.character == raider && item.gearLevel > slot.gearLevel) {
            slot.gearLevel = item.gearLevel;
            slot.isEquipped = false;
        }
    }
    return slot;
}

}  // namespace

int calculateGearLevel(const PlayerInfo& player, Raider raider) {
    int sum = 0;
    for (const auto& worn : player.inventory.equipped) {
        sum += worn[raider].gearLevel;
    }
    return sum;
}

int calculateGearLevel(const PlayerInfo& player) {
    int sum = 0;
    for (const Raider raider : allOf<Raider>) {
        sum += calculateGearLevel(player, raider);
    }
    return sum;
}

void calculateStaminaMeter(PlayerInfo& player, const Tuning& tuning) {
    player.staminaBase =
        alongStaminaCurve(player.gearLevel, tuning.levelVars.staminaStart, tuning.levelVars.staminaEnd);
    // Built on the stored `gearLevel`, which must be current before this call.
    player.staminaMax = player.staminaBase + player.staminaBought;
}

CharacterStats calculateStats(const PlayerInfo& player, Raider raider, const Tuning& tuning) {
    const EquippedGear& worn = player.inventory.equipped;
    const InventoryItem& weapon = worn[GearType::weapon][raider];
    // Adds one stat, picked by member pointer, over the armour and the item. The weapon's share
    // goes into separate fields below.
    const auto bonus = [&](int InventoryItem::*stat) {
        return worn[GearType::armor][raider].*stat + worn[GearType::item][raider].*stat;
    };
    // Dividing by 3.0 keeps the fraction: a sum of 10 averages 3.33, not 3.
    const double average = calculateGearLevel(player, raider) / 3.0;
    return {
        .health = raiderStat(average, bonus(&InventoryItem::health)),
        .stamina = tuning.tileGame.playerStamina,
        .armor = raiderStat(base::round(average), bonus(&InventoryItem::armor)),  // Armour alone rounds the average.
        .strength = raiderStat(average, bonus(&InventoryItem::strength)),
        .damage = static_cast<double>(weapon.damage),
        .damageAdd = static_cast<double>(bonus(&InventoryItem::damage)),
        .damageCombo = static_cast<double>(weapon.dmgBase),
        .hitPattern = weapon.hitPattern,
    };
}

void applyWornGear(PlayerInfo& player, const Tuning& tuning) {
    for (const Raider raider : allOf<Raider>) {
        player.characters[raider] = calculateStats(player, raider, tuning);
    }
    // Has to come before the meter, which reads this field instead of summing the gear again.
    player.gearLevel = calculateGearLevel(player);
    calculateStaminaMeter(player, tuning);
}

GearSlots getQualityOrderedGearTable(const PlayerInfo& player, base::Random& random) {
    GearSlots slots;
    auto next = slots.begin();
    for (const Raider raider : allOf<Raider>) {
        for (const GearType type : allOf<GearType>) {
            *next++ = bestInSlot(player.inventory, type, raider);
        }
    }
    // Each draw covers the whole list. That is slightly biased, and the odds of recipes include the bias.
    for (GearSlotEntry& slot : slots) {
        // The draw runs from 1 to 9, and the subtraction turns it into an array index.
        std::swap(slot, slots[random.between(1, gearSlotCount) - 1]);
    }
    // A stable sort leaves equal gear levels in their shuffled order; this is what makes ties
    // random.
    std::ranges::stable_sort(slots, {}, &GearSlotEntry::gearLevel);
    return slots;
}

int calculateStaminaCost(double gearLevel, const Tuning& tuning) {
    return alongStaminaCurve(gearLevel, tuning.levelVars.staminaCostStart, tuning.levelVars.staminaCostEnd);
}

int shownStamina(int stored, const Tuning& tuning) {
    return base::roundToInt(static_cast<double>(stored) / tuning.inputVars.staminaDivisor);
}

// Overwrites the factors with the results, so it must run once per record: a second call would
// scale values that are already scaled.
void calculateMonsterStats(MonsterRecord& monster, const LevelId& level, const PlayerInfo& player) {
    const double partyAverage = base::round(static_cast<double>(player.gearLevel) / gearSlotCount);
    // Normal levels scale by dungeon number whatever the party wears. The other kinds scale by the
    // party's rounded average per slot, so they grow with its gear.
    const double scale = statAtLevel(level.type == DungeonKind::normal ? level.dungeon : partyAverage);
    double& damage = monster.weapon.damage;
    monster.health = std::max(minimumStat, base::round(scale * monster.health));
    monster.armor = std::max(minimumStat, base::round(scale * monster.armor));
    // Damage grows with the square of its factor. At a scale of 100, a factor of 1 gives 10 and a
    // factor of 2 gives 40, while a health factor of 2 gives 200.
    damage = std::max(minimumDamage, base::round(scale * damage * damage / 10));
}

std::optional<ComboWindow> calculateCombo(Milliseconds now, Milliseconds previous, Milliseconds rowTick,
                                          const Tuning& tuning) {
    const TileGame& tileGame = tuning.tileGame;
    const ComboWindow shortest = tileGame.timeGapMinForCombo;
    const ComboWindow spread = tileGame.timeGapMaxForCombo - tileGame.timeGapMinForCombo;
    const double pace = ComboWindow(rowTick) / tileGame.tileSpawnSpeed;
    // Moves from the shortest gap towards the longest as the row tick nears `tileSpawnSpeed`. With
    // gaps of 200 and 600 ms, a tick at half that speed value gives 400 ms.
    const ComboWindow window(base::easeNone(pace, shortest.count(), spread.count(), 1));
    // A touch exactly at the window's end still counts.
    return now - previous <= window ? std::optional(window) : std::nullopt;
}

double calculateDamageDealt(double damage, double damageAdd, double armor, int hit, double damageCombo,
                            const base::Log& log) {
    const double force = damageCombo + damageAdd;
    // Comes to ten times force over armour. With damage 15, added damage 5, combo damage 15 and
    // armour 100, the force is 20 and the factor 2: the first hit deals 40, later ones 30.
    const double factor = force / armor * force * 10 / force;
    const double dealt = std::max(minimumDamage, base::round((hit == 1 ? damage + damageAdd : damage) * factor));
    log.line("Damage = {} / Damage added = {} / Armor = {} / Hit = {} / Combo damage = {} / Dealt = {}",
             base::numberText(damage), base::numberText(damageAdd), base::numberText(armor), hit,
             base::numberText(damageCombo), base::numberText(dealt));
    return dealt;
}

double calculateStaminaLoss(double strength, double monsterArmor) {
    // Rounds up, so armour 30 against strength 20 costs 2.
    return std::ceil(monsterArmor / strength);
}

double calculateStaminaGain(double strength, double monsterArmor, int groupSize) {
    // The loss is rounded before it is multiplied: at armour 30 and strength 20, a group of three
    // restores 6, not 5.
    return calculateStaminaLoss(strength, monsterArmor) * groupSize;
}

}  // namespace model
