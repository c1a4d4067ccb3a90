/*
 * Tests a player record part by part and words the first fault found, without changing anything.
 * The helpers report to one shared collector and run to their end even after a failure, so the
 * order of the tests decides which fault is told. The public checks differ in the parts they
 * combine: a single item or dungeon, the belongings that outlive a migration, those with the
 * dungeons and stats, and finally the values derived from others as well.
 */
#include "model/record_check.h"

#include <fmt/core.h>

#include <algorithm>

#include "model/formulas.h"

namespace model {
namespace {

/// Keeps the first expectation that fails.
class Findings {
public:
    // A failure does not stop the caller, and the arguments are evaluated even when the test
    // holds. Each later test must therefore be valid on a record that has already failed an
    // earlier one.
    void expect(bool holds, std::string_view subject, std::string_view fault) {
        if (!holds && !first_) {
            first_ = fmt::format("{} {}", subject, fault);
        }
    }

    [[nodiscard]] const std::optional<std::string>& first() const { return first_; }

private:
    std::optional<std::string> first_;
};

void checkItem(Findings& findings, const InventoryItem& item) {
    const std::string subject = fmt::format("item \"{}\"", item.name);
    findings.expect(item.gearLevel >= 1 && item.gearLevel <= maxGearLevel, subject, "has a gear level out of range");
    // The lowest of the four decides, so one negative stat is enough to fail; zero is allowed.
    findings.expect(std::min({item.damage, item.health, item.armor, item.strength}) >= 0, subject,
                    "has a negative stat");
    for (const auto& [material, units] : item.ingredients) {
        // Only drops that are kept as counters can be ingredients. Zero units pass.
        findings.expect(isCounter(material) && units >= 0, subject, "has an impossible ingredient");
    }
    if (item.type == GearType::weapon) {
        // The emptiness test guards `front()`, because an earlier failure would not have stopped
        // the run. The first pattern must also be set, not merely present.
        findings.expect(!item.hitPatterns.empty() && item.hitPatterns.front(), subject, "has no first hit pattern");
        findings.expect(item.dmgBase >= 1, subject, "has no base damage");
        // The lowest experience allowed equals the gear level: a weapon of level 7 needs at least
        // 7.
        findings.expect(item.experience >= item.gearLevel, subject, "is below its first fusion level");
    }
}

void checkInventory(Findings& findings, const Inventory& inventory) {
    for (const LootDrop counter : allOf<LootDrop>) {
        findings.expect(inventory.count(counter) >= 0, nameOf(counter), "is negative");
    }
    for (const UnopenedRecipe& recipe : inventory.recipes) {
        findings.expect(recipe.quality >= 1, "a recipe", "has no quality");
    }
    for (const InventoryItem& item : inventory.items) {
        checkItem(findings, item);
    }
    for (const GearCategory slot : allOf<GearCategory>) {
        // A slot splits into a gear type and a raider, which index the worn gear. The item's own
        // type and character must lead back to the same slot, so gear of the other type or raider
        // fails, as does an empty slot, told by its missing name.
        const InventoryItem& item = inventory.equipped[typeOf(slot)][raiderOf(slot)];
        findings.expect(!item.name.empty() && categoryOf(item.type, item.character) == slot, nameOf(slot),
                        "slot holds no fitting item");
        checkItem(findings, item);
    }
}

void checkBelongings(Findings& findings, const PlayerInfo& player) {
    checkInventory(findings, player.inventory);
    // The parked inventory comes back into use later, so it has to meet the same rules as the
    // current one.
    if (player.inventorySave) {
        checkInventory(findings, *player.inventorySave);
    }
    findings.expect(player.inventorySlotsBase >= 1 && player.inventorySlotsAdditional >= 0, "the backpack",
                    "has no slots");
    // An upper limit matters as much as the lower one, as too many slots would keep the backpack
    // from opening.
    findings.expect(player.inventorySlotsBase <= maxInventorySlotsBase &&
                        player.inventorySlotsAdditional <= PlayerInfo::maxInventorySlotsAdditional,
                    "the backpack", "has more slots than it can show");
    findings.expect(player.staminaBought >= 0, "staminaBought", "is negative");
    findings.expect(player.highestNormalDungeonCompleted >= 0, "highestNormalDungeonCompleted", "is negative");
    findings.expect(player.lastDungeonEntered.dungeon >= 1, "lastDungeonEntered", "names no dungeon");
    for (const Hint hint : allOf<Hint>) {
        findings.expect(!player.hintTracker[hint].lastCounts.empty(), nameOf(hint), "hint has no history");
    }
    for (const DungeonKind kind : allOf<DungeonKind>) {
        int previousNumber = 0;
        for (const DungeonEntry& entry : player.dungeonLists[kind]) {
            // Numbers must rise strictly from at least 1: 1, 3, 4 passes with its gap, while 1, 3,
            // 3 fails on the duplicate. An empty list passes here, because a migration can fill
            // it; `checkDungeonLists` is where it fails.
            findings.expect(entry.dungeon.index > previousNumber, nameOf(kind), "dungeon list is out of order");
            previousNumber = entry.dungeon.index;
        }
    }
}

void checkDungeon(Findings& findings, DungeonKind kind, const DungeonEntry& entry, int position) {
    const std::string subject = fmt::format("{} dungeon {}", nameOf(kind), entry.dungeon.index);
    findings.expect(!entry.levels.empty(), subject, "has no levels");
    int number = 0;
    for (const DungeonLevel& level : entry.levels) {
        // The id that this place in the list calls for. `justCleared` and `tries` are copied from
        // the level itself, since they follow from play and not from position, and would otherwise
        // spoil the comparison. The second level of dungeon 3, first in its list, must say dungeon
        // 3, level 2 and `dungeonIndex` 1.
        const LevelId id{.type = kind,
                         .dungeon = entry.dungeon.index,
                         .level = ++number,
                         .dungeonIndex = position,
                         .justCleared = level.id.justCleared,
                         .tries = level.id.tries};
        // `number` was raised while the id was built, so it already stands for this level.
        findings.expect(level.id == id && level.index == number, subject, "has a misnumbered level");
        findings.expect(level.gameSpeed > Milliseconds::zero(), subject, "has a level without a row tick");
        findings.expect(level.staminaCost >= 0, subject, "has a negative stamina cost");
        const std::optional<std::string> waveFault = findUnplayableWave(level.monsters);
        // The text is evaluated even when there is no fault, so it needs a fallback; dereferencing
        // the empty optional would be undefined.
        findings.expect(!waveFault, subject + ':', waveFault.value_or(""));
        // `battles` repeats what the waves already say, so the two must agree. A level with chests
        // alone fails the next test.
        findings.expect(level.battles == countBattles(level.monsters), subject, "miscounts its battles");
        findings.expect(level.battles >= 1, subject, "has a level without a wave of monsters");
    }
}

void checkDungeonLists(Findings& findings, const PlayerInfo& player) {
    for (const DungeonKind kind : allOf<DungeonKind>) {
        findings.expect(!player.dungeonLists[kind].empty(), nameOf(kind), "dungeon list is empty");
        int position = 0;
        for (const DungeonEntry& entry : player.dungeonLists[kind]) {
            checkDungeon(findings, kind, entry, ++position);
        }
    }
}

void checkStats(Findings& findings, const PlayerInfo& player) {
    for (const Raider raider : allOf<Raider>) {
        const CharacterStats& stats = player.characters[raider];
        // These five must each be at least 1, so testing the lowest covers them all. `damageAdd`
        // is a bonus and may be 0.
        const double lowest = std::min({stats.health, stats.stamina, stats.armor, stats.strength, stats.damageCombo});
        findings.expect(lowest >= 1 && stats.damageAdd >= 0, nameOf(raider), "raider lacks stats");
    }
    findings.expect(player.gearLevel >= 1, "gearLevel", "is below 1");
    findings.expect(player.staminaBase >= 1 && player.staminaMax >= 1, "the stamina meter", "has no size");
}

}  // namespace

std::optional<std::string> findUnusableItem(const InventoryItem& item) {
    Findings findings;
    checkItem(findings, item);
    return findings.first();
}

std::optional<std::string> findUnplayableDungeon(DungeonKind kind, const DungeonEntry& entry, int position) {
    Findings findings;
    checkDungeon(findings, kind, entry, position);
    return findings.first();
}

std::optional<std::string> findUnusableBelongings(const PlayerInfo& player) {
    Findings findings;
    checkBelongings(findings, player);
    return findings.first();
}

std::optional<std::string> findUnusablePart(const PlayerInfo& player) {
    Findings findings;
    // Gear comes before stats, so that a faulty item is named rather than the stats worked out
    // from it.
    checkBelongings(findings, player);
    checkDungeonLists(findings, player);
    checkStats(findings, player);
    return findings.first();
}

std::optional<std::string> findBrokenInvariant(const PlayerInfo& player) {
    // The comparisons below only mean something once the gear and counts they are worked out from
    // have passed.
    if (auto fault = findUnusablePart(player)) {
        return fault;
    }
    Findings findings;
    findings.expect(player.gearLevel == calculateGearLevel(player), "gearLevel", "is not the sum of the worn gear");
    // With a base of 20 and 5 bought, the maximum must be 25. Stamina above the maximum is not
    // counted as a fault.
    findings.expect(player.staminaMax == player.staminaBase + player.staminaBought, "staminaMax",
                    "is not staminaBase + staminaBought");
    findings.expect(player.stamina >= 0, "stamina", "is negative");
    // Only the inventory in use is tested for these marks, not a parked one. Worn gear needs both
    // marks, while backpack items may be uncrafted.
    for (const auto& worn : player.inventory.equipped) {
        for (const InventoryItem& item : worn) {
            findings.expect(item.equipped && item.crafted, item.name, "is worn but not marked equipped and crafted");
        }
    }
    for (const InventoryItem& item : player.inventory.items) {
        findings.expect(!item.equipped, item.name, "is in the backpack but marked equipped");
    }
    return findings.first();
}

}  // namespace model
