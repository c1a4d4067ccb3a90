/*
 * Turns a save, or nothing at all, into a player record that can be played. A loaded record is
 * completed, migrated if its version is older, checked for broken invariants and compared with
 * what the file held; without a usable record a new player is built. Dungeons are rebuilt from the
 * catalogues and the player's progress is copied onto them, so new content reaches old saves
 * without losing clears. Both the migration and the new player work out the stats last, once the
 * worn gear is in place.
 */
#include "model/player_setup.h"

#include <algorithm>

#include "model/backpack/lessons.h"
#include "model/catalogue/catalogues.h"
#include "model/catalogue/dungeon_lists.h"
#include "model/formulas.h"
#include "model/record_check.h"

namespace model {
namespace {

constexpr int startingGearLevel = 1;

// Overwrites what each raider wears of this type; the old item does not go to the backpack.
void equipNewGear(PlayerInfo& player, GearType type, int gearLevel, const Catalogues& catalogues,
                  const Tuning& tuning) {
    for (const Raider raider : allOf<Raider>) {
        InventoryItem& item = player.inventory.equipped[type][raider];
        item = catalogues.gear.getInventoryItem(gearLevel, categoryOf(type, raider), tuning);
        item.equipped = true;
        item.crafted = true;
    }
}

// Levels are matched by position up to the shorter list: with 8 old and 10 rebuilt levels, the
// last two stay as built. What is not copied here, such as waves and par, comes from the content.
void carryProgressOver(const DungeonEntry& old, DungeonEntry& rebuilt) {
    rebuilt.dungeon.status = old.dungeon.status;
    for (std::size_t index = 0; index < std::min(old.levels.size(), rebuilt.levels.size()); ++index) {
        const DungeonLevel& oldLevel = old.levels[index];
        DungeonLevel& level = rebuilt.levels[index];
        level.status = oldLevel.status;
        level.tries = std::max(oldLevel.tries, 0);
        // Chests that were already taken stay gone; otherwise a rebuilt level would pay them out a
        // second time.
        if (!hasChest(oldLevel)) {
            removeChests(level);
        }
    }
}

// A single spec that the catalogue cannot resolve fails the whole dungeon. Waves of another type
// name no monsters and pass.
bool namesOnlyKnownMonsters(const DungeonEntry& entry, const Catalogues& catalogues) {
    return std::ranges::all_of(entry.levels, [&](const DungeonLevel& level) {
        return std::ranges::all_of(level.monsters, [&](const Wave& wave) {
            const auto* monsters = std::get_if<MonsterWave>(&wave);
            return monsters == nullptr || std::ranges::all_of(monsters->specs, [&](const std::string& spec) {
                       return catalogues.monsters.getMonster(spec, Raider::red).has_value();
                   });
        });
    });
}

/// A list that is missing, or of which nothing is left, starts again from the first dungeons of its kind.
DungeonList rebuildList(PlayerInfo& player, DungeonKind kind, const Catalogues& catalogues, const Tuning& tuning,
                        const base::Log& log) {
    DungeonList list;
    for (const DungeonEntry& entry : player.dungeonLists[kind]) {
        // A dungeon that can no longer be built gives nothing here and drops out of the list. The
        // results go into a separate list because the old one is still being read.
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
                // `try_emplace` leaves a recorded time untouched, so par only fills gaps.
                times[level.id.dungeon].try_emplace(level.id.level, level.par);
            }
        }
    }
    // If the list starts at dungeon 4, dungeons 1 to 3 get a table unless they have one. The test
    // for an empty list guards `front()`.
    for (int number = 1; !list.empty() && number < list.front().dungeon.index; ++number) {
        times.try_emplace(number);
    }
}

void addLaterTutorials(Tutorials& tutorials) {
    const Tutorials defaults;
    for (const Tutorial flag :
         {Tutorial::inventoryInstructionArrow, Tutorial::rateUsRequested, Tutorial::push, Tutorial::slime}) {
        // Only absent flags are filled in, so a tutorial that the player has already been through
        // keeps its state.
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

// Also refills the stamina meter, which suits a new or migrated record. An ordinary load calls
// `applyWornGear` alone, so that the saved stamina survives.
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
        // Runs on the list just rebuilt, so a missing time takes the par of the current content.
        completeBestTimes(player.dungeonTimes[kind], player.dungeonLists[kind]);
    }
    addLaterTutorials(player.tutorials);
    recalculatePlayerStats(player, tuning);
}

bool migrateIfOlder(PlayerInfo& player, const Catalogues& catalogues, const Tuning& tuning, const base::Log& log) {
    // With the default version of 35, a save at 34 is migrated and one at 35 or above is left
    // alone. The answer is stored first because the migration overwrites the version.
    const bool isOlder = player.gameSaveVersion < tuning.inputVars.gameSaveVersion;
    if (isOlder) {
        migrateSaveData(player, catalogues, tuning, log);
    }
    return isOlder;
}

// Fills the gaps that reading left: dungeons, worn gear and stamina. It has to run before
// `migrateIfOlder`, which raises the version tested here; the positions in `reading` would then be
// applied to lists that had already been rebuilt.
void completeLoadedRecord(PlayerInfo& player, const SaveReading& reading, const Catalogues& catalogues,
                          const Tuning& tuning, const base::Log& log) {
    for (const DungeonKind kind : allOf<DungeonKind>) {
        if (player.gameSaveVersion < tuning.inputVars.gameSaveVersion) {
            continue;  // The migration builds every cached dungeon again.
        }
        DungeonList& list = player.dungeonLists[kind];
        // One flag for each position in the list as it was read. Positions beyond its end are
        // ignored, and the list is replaced only after the loop, so the positions hold throughout.
        std::vector<bool> rebuild(list.size());
        for (const auto& [rebuiltKind, position] : reading.dungeonsToRebuild) {
            if (rebuiltKind == kind && position < list.size()) {
                rebuild[position] = true;
            }
        }
        DungeonList completed;
        for (std::size_t position = 0; position < list.size(); ++position) {
            DungeonEntry& entry = list[position];
            if (!rebuild[position] && namesOnlyKnownMonsters(entry, catalogues)) {
                // The entry is moved from, so nothing may read its contents after this.
                completed.push_back(std::move(entry));
            } else if (std::optional<DungeonEntry> rebuilt =
                           updateDungeonList(player, kind, entry.dungeon.index, catalogues.dungeons, tuning, log)) {
                log.line("{} dungeon {} is built again from the content", nameOf(kind), entry.dungeon.index);
                DungeonEntry& built = completed.emplace_back(*std::move(rebuilt));
                carryProgressOver(entry, built);
                // Unlike a migration's, the note of the last win is kept: the loot-drop screen may be owed it.
                for (std::size_t index = 0; index < std::min(entry.levels.size(), built.levels.size()); ++index) {
                    built.levels[index].id.justCleared = entry.levels[index].id.justCleared;
                    built.levels[index].id.tries = entry.levels[index].id.tries;
                }
            }
        }
        // Covers a list that was empty in the save as well as one whose dungeons all dropped out.
        list = completed.empty() ? firstDungeons(kind, catalogues.dungeons, tuning) : std::move(completed);
        renumber(list);
    }
    // The inventory put aside for the tutorial holds the player's own gear, so it gets the same
    // repairs.
    for (Inventory* inventory : {&player.inventory, player.inventorySave ? &*player.inventorySave : nullptr}) {
        if (inventory == nullptr) {
            continue;
        }
        for (const GearCategory slot : allOf<GearCategory>) {
            InventoryItem& item = inventory->equipped[typeOf(slot)][raiderOf(slot)];
            // An empty name marks a slot without an item; starting gear fills it, since every slot
            // has to hold one.
            if (item.name.empty()) {
                item = catalogues.gear.getInventoryItem(startingGearLevel, slot, tuning);
            }
            // Where an item lies decides `equipped`, whatever the save said. Worn gear also counts
            // as crafted, while backpack items keep their own `crafted` value.
            item.equipped = true;
            item.crafted = true;
        }
        for (InventoryItem& item : inventory->items) {
            item.equipped = false;
        }
    }
    applyWornGear(player, tuning);
    // A stored 0 is an empty meter and stays; only a negative value is replaced by a full one.
    if (player.stamina < 0) {
        player.stamina = player.staminaMax;
    }
}

StartingPlayer loadOrBuildPlayer(SaveFile& saveFile, const NewRecordOptions& options, const Catalogues& catalogues,
                                 const Tuning& tuning, const base::Log& log) {
    LoadedPlayer loaded = saveFile.loadPlayerData();
    std::optional<SaveRepairs> repairs;
    if (loaded.record) {
        PlayerInfo& record = *loaded.record;
        // Taken before the migration raises the version, because `findChangedKeys` needs it
        // afterwards.
        const bool isOlder = record.gameSaveVersion < tuning.inputVars.gameSaveVersion;
        if (record.staminaTimeStamp == WallTime{}) {
            // A save without the time of its last tick is credited with none: the meter fills from now on.
            record.staminaTimeStamp = options.now;
        }
        if (const auto name = loaded.held.find("name"); name == loaded.held.end() || !name->is_string()) {
            // A party whose name was lost is called as a new one would be, rather than nothing; the notice names it.
            record.name = options.name;
        }
        completeLoadedRecord(record, loaded.reading, catalogues, tuning, log);
        if (migrateIfOlder(record, catalogues, tuning, log)) {
            log.line("Updating Dungeons");
        }
        if (std::optional<std::string> fault = findBrokenInvariant(record)) {
            // A safety net: nothing that the readers let through should come here.
            log.line("{} cannot be played: {}", saveFileName, *fault);
            // `record` refers into `loaded`, so it must not be used after this assignment.
            loaded = saveFile.setAside(*fault);
        } else if (std::vector<std::string> changed = findChangedKeys(loaded.held, record, isOlder); !changed.empty()) {
            repairs = SaveRepairs{.changed = std::move(changed), .reasons = std::move(loaded.reading.reasons)};
        }
    }
    // Tested again rather than in an `else`, because a record that failed the invariant check may
    // have been dropped above.
    if (!loaded.record) {
        return {.playerInfo = buildNewPlayer(options, catalogues, tuning, log),
                .isNewPlayer = true,
                .oldSaveWiped = loaded.oldSaveWiped,
                .wipedTutorials = std::move(loaded.wipedTutorials),
                .unreadableKeptAs = std::move(loaded.unreadableKeptAs)};
    }
    std::optional<KeptOriginal> mended;
    if (repairs) {
        // Saved before `abandonBasicsTutorial` touches the record, so that the file matches the
        // repairs being reported.
        mended = saveFile.keepOriginalAndSave(*loaded.record, *repairs);
    }
    abandonBasicsTutorial(*loaded.record);
    return {.playerInfo = *std::move(loaded.record), .repairs = std::move(repairs), .mended = std::move(mended)};
}

}  // namespace model
