/*
 * Answers from the cached dungeon lists where the player stands. A search for the first dungeon
 * not yet clear feeds the rule for a toll level in the way, and that rule helps decide whether a
 * win starts the toll wait. The search passes on a one-based list position, by which the entry is
 * found again. Entry check and stamina payment are separate steps: the check changes nothing, and
 * the payment relies on it having passed.
 */
#include "model/progress.h"

#include <algorithm>

#include "base/numbers.h"

namespace model {
namespace {

bool isClear(const DungeonLevel& level) {
    return level.status == ProgressStatus::clear;
}

// Position 1 is element 0. The id must come from a search of this same, unchanged list, as the
// range is not tested here.
const DungeonEntry& dungeonAt(const PlayerInfo& player, const LevelId& id) {
    return player.dungeonLists[id.type][id.dungeonIndex - 1];
}

// A toll win starts a wait only while a later level remains: of three levels, winning 1 or 2 does,
// winning 3 does not. A normal win is judged by the levels already marked clear in the record.
bool winStartsTollWait(const PlayerInfo& player, const LevelId& won, const Tuning& tuning, const base::Log& log) {
    if (won.type == DungeonKind::toll) {
        const DungeonEntry* entry = findDungeon(player, won.type, won.dungeon);
        return entry && won.level < std::ssize(entry->levels);
    }
    return won.type == DungeonKind::normal && tuning.levelVars.firstTollDungeonRequiresWait &&
           nextDungeonIsLockedMission(player, tuning, log);
}

// With 20 slots, the first test lets 20 recipes into a special dungeon and stops 21. The second
// applies to every kind and refuses at the limit itself.
bool holdsTooManyRecipes(const PlayerInfo& player, DungeonKind kind, const Tuning& tuning) {
    const int recipes = player.inventory.count(LootDrop::recipe);
    return (kind == DungeonKind::special && recipes > player.inventorySlots()) ||
           recipes >= tuning.chestVars.maxRecipesForEntry;
}

}  // namespace

std::optional<LevelId> findFirstIncompleteDungeonAndLevel(const PlayerInfo& player, DungeonKind kind) {
    int position = 0;
    for (const DungeonEntry& entry : player.dungeonLists[kind]) {
        ++position;
        if (entry.dungeon.status != ProgressStatus::clear) {
            const auto level = std::ranges::find_if_not(entry.levels, isClear);
            // A dungeon's own number and its position can differ: in a list of dungeons 1 and 3,
            // the second gives `dungeon` 3 and `dungeonIndex` 2.
            return LevelId{.type = kind,
                           .dungeon = entry.dungeon.index,
                           .level = level != entry.levels.end() ? level->index : 0,
                           .dungeonIndex = position};
        }
    }
    return std::nullopt;
}

std::optional<LevelId> nextDungeonIsLockedMission(const PlayerInfo& player, const Tuning& tuning,
                                                  const base::Log& log) {
    const std::optional<LevelId> normal = findFirstIncompleteDungeonAndLevel(player, DungeonKind::normal);
    if (!normal) {
        return std::nullopt;
    }
    // Counts in the current normal dungeon alone, so the count starts over when the player moves
    // on to the next one.
    const auto cleared = std::ranges::count_if(dungeonAt(player, *normal).levels, isClear);
    const int needed = tuning.levelVars.numberOfCompleteNormalLevelsNeededForTollPopup;
    log.line("Complete levels = {} / numberOfCompleteNormalLevelsNeededForTollPopup = {}", cleared, needed);

    const std::optional<LevelId> toll = findFirstIncompleteDungeonAndLevel(player, DungeonKind::toll);
    if (!toll) {
        return std::nullopt;
    }
    const DungeonEntry& mission = dungeonAt(player, *toll);
    // The test for an empty list has to stand before `back()`.
    const bool offered = cleared >= needed && mission.availableAtDungonLevel <= player.nextNormalDungeon() &&
                         !mission.levels.empty() && !isClear(mission.levels.back());
    return offered ? toll : std::nullopt;
}

void setTollWaitTime(PlayerInfo& player, const LevelId& won, WallTime now, const Tuning& tuning, const base::Log& log) {
    if (winStartsTollWait(player, won, tuning, log)) {
        player.tollTime = now + tuning.purchasedItemsVars.tollWaitTime;
    }
}

std::optional<EntryRefusal> checkDungeonRequirementsForEntry(const PlayerInfo& player, const DungeonLevel& level,
                                                             const Tuning& tuning, const base::Log& log) {
    const bool isNormal = level.id.type == DungeonKind::normal;
    // Turning `checkGearLevel` off waives the backpack limit too, while low stamina still refuses.
    const auto unlessWaived = [&](EntryRefusal refusal) {
        return tuning.inputVars.checkGearLevel ? std::optional(refusal) : std::nullopt;
    };

    // The first test that fails names the reason, so the order decides what the player is told.
    // Stamina equal to the cost is enough.
    if (player.stamina < level.staminaCost) {
        log.line("Player lacks necessary stamina to enter the dungeon");
        return EntryRefusal::lowStamina;
    }
    if (isNormal && player.gearLevel < level.gearLevelRequired) {
        log.line("Player lacks necessary Gear Level to enter the dungeon");
        return unlessWaived(EntryRefusal::lowGearLevel);
    }
    if (holdsTooManyRecipes(player, level.id.type, tuning)) {
        log.line("Player has too many items in his backpack");
        return unlessWaived(EntryRefusal::tooManyItems);
    }
    if (isNormal && level.id.dungeon > tuning.levelVars.lastMonsterPopulatedDungeon) {
        log.line("This is the last dungeon, More to come popup");
        return EntryRefusal::lastDungeon;
    }
    return std::nullopt;
}

StaminaUseReport subtractStamina(PlayerInfo& player, int amount, Milliseconds reductionTime, const base::Log& log) {
    const auto share = [&] {
        return base::round(base::normalizeNumber(player.stamina, player.staminaBase + player.staminaBought), 2);
    };
    const double before = share();
    player.stamina -= amount;
    const double after = share();
    log.line("Stamina removed = {}, reduction time = {} ms", amount, reductionTime.count());
    return {.staminaStart = before,
            .staminaLeft = after,
            .staminaRemoved = base::round(before - after, 2),
            .gearLevel = player.gearLevel};
}

}  // namespace model
