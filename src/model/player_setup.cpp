#include "model/player_setup.h"

#include <algorithm>

#include "model/backpack/lessons.h"
#include "model/catalogue/catalogues.h"
#include "model/catalogue/dungeon_lists.h"
#include "model/formulas.h"

namespace model {
namespace {

constexpr int startingGearLevel = 1;

void equipNewGear(PlayerInfo& player, GearType type, int gearLevel, const Catalogues& catalogues,
                  const Tuning& tuning) {
    for (const Raider raider : allOf<Raider>) {
        InventoryItem& item = player.inventory.equipped[type][raider];
        item = catalogues.gear.getInventoryItem(gearLevel, categoryOf(type, raider), tuning);
        item.equipped = true;
        item.crafted = true;
    }
}

void carryProgressOver(const DungeonEntry& old, DungeonEntry& rebuilt) {
    rebuilt.dungeon.status = old.dungeon.status;
    for (std::size_t index = 0; index < std::min(old.levels.size(), rebuilt.levels.size()); ++index) {
        const DungeonLevel& oldLevel = old.levels[index];
        DungeonLevel& level = rebuilt.levels[index];
        level.status = oldLevel.status;
        level.tries = std::max(oldLevel.tries, 0);
        if (!hasChest(oldLevel)) {
            removeChests(level);
        }
    }
}

/// A list that is missing, or of which nothing is left, starts again from the first dungeons of its kind.
DungeonList rebuildList(PlayerInfo& player, DungeonKind kind, const Catalogues& catalogues, const Tuning& tuning,
                        const base::Log& log) {
    DungeonList list;
    for (const DungeonEntry& entry : player.dungeonLists[kind]) {
        if (std::optional<DungeonEntry> rebuilt =
                updateDungeonList(player, kind, entry.dungeon.index, catalogues.dungeons, tuning, log)) {
            carryProgressOver(entry, list.emplace_back(*std::move(rebuilt)));
        }
    }
    if (list.empty()) {
        return firstDungeons(kind, catalogues.dungeons, tuning);
    }
    renumber(list);
    return list;
}

/// Levels cleared before times were kept get their par, and dungeons that have left the list an empty table.
void completeBestTimes(DungeonTimes& times, const DungeonList& list) {
    for (const DungeonEntry& entry : list) {
        for (const DungeonLevel& level : entry.levels) {
            if (level.status == ProgressStatus::clear) {
                times[level.id.dungeon].try_emplace(level.id.level, level.par);
            }
        }
    }
    for (int number = 1; !list.empty() && number < list.front().dungeon.index; ++number) {
        times.try_emplace(number);
    }
}

void addLaterTutorials(Tutorials& tutorials) {
    const Tutorials defaults;
    for (const Tutorial flag :
         {Tutorial::inventoryInstructionArrow, Tutorial::rateUsRequested, Tutorial::push, Tutorial::slime}) {
        if (tutorials.state(flag) == TutorialState::absent) {
            tutorials.set(flag, defaults.state(flag));
        }
    }
}

}  // namespace

void equipStartingWeapons(PlayerInfo& player, int gearLevel, const Catalogues& catalogues, const Tuning& tuning) {
    equipNewGear(player, GearType::weapon, gearLevel, catalogues, tuning);
}

void equipStartingArmor(PlayerInfo& player, int gearLevel, const Catalogues& catalogues, const Tuning& tuning) {
    equipNewGear(player, GearType::armor, gearLevel, catalogues, tuning);
}

void equipStartingItems(PlayerInfo& player, int gearLevel, const Catalogues& catalogues, const Tuning& tuning) {
    equipNewGear(player, GearType::item, gearLevel, catalogues, tuning);
}

void recalculatePlayerStats(PlayerInfo& player, const Tuning& tuning) {
    applyWornGear(player, tuning);
    player.stamina = player.staminaMax;
}

PlayerInfo buildNewPlayer(const NewRecordOptions& options, const Catalogues& catalogues, const Tuning& tuning,
                          const base::Log& log) {
    PlayerInfo player = getPlayerInfo(options, tuning);
    updateDungeonList(player, catalogues.dungeons, tuning, log);
    equipStartingWeapons(player, startingGearLevel, catalogues, tuning);
    equipStartingArmor(player, startingGearLevel, catalogues, tuning);
    equipStartingItems(player, startingGearLevel, catalogues, tuning);
    recalculatePlayerStats(player, tuning);
    return player;
}

void migrateSaveData(PlayerInfo& player, const Catalogues& catalogues, const Tuning& tuning, const base::Log& log) {
    player.gameSaveVersion = tuning.inputVars.gameSaveVersion;
    for (const DungeonKind kind : allOf<DungeonKind>) {
        player.dungeonLists[kind] = rebuildList(player, kind, catalogues, tuning, log);
        completeBestTimes(player.dungeonTimes[kind], player.dungeonLists[kind]);
    }
    addLaterTutorials(player.tutorials);
    recalculatePlayerStats(player, tuning);
}

bool migrateIfOlder(PlayerInfo& player, const Catalogues& catalogues, const Tuning& tuning, const base::Log& log) {
    const bool isOlder = player.gameSaveVersion < tuning.inputVars.gameSaveVersion;
    if (isOlder) {
        migrateSaveData(player, catalogues, tuning, log);
    }
    return isOlder;
}

StartingPlayer loadOrBuildPlayer(SaveFile& saveFile, const NewRecordOptions& options, const Catalogues& catalogues,
                                 const Tuning& tuning, const base::Log& log) {
    LoadedPlayer loaded = saveFile.loadPlayerData();
    if (!loaded.record) {
        return {.playerInfo = buildNewPlayer(options, catalogues, tuning, log),
                .isNewPlayer = true,
                .oldSaveWiped = loaded.oldSaveWiped,
                .wipedTutorials = std::move(loaded.wipedTutorials),
                .unreadableKeptAs = std::move(loaded.unreadableKeptAs)};
    }
    if (migrateIfOlder(*loaded.record, catalogues, tuning, log)) {
        log.line("Updating Dungeons");
    }
    abandonBasicsTutorial(*loaded.record);
    saveFile.saveMended(*loaded.record);
    return {.playerInfo = *std::move(loaded.record),
            .repairs = std::move(loaded.repairs),
            .mendedKeptAs = std::move(loaded.mendedKeptAs)};
}

}  // namespace model
