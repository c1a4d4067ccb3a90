// How a run gets its one player record: loaded, migrated from an older format, or built new.
#pragma once

#include "model/new_record.h"
#include "model/save/save_file.h"

namespace model {

class Catalogues;

// Each puts new, crafted gear of that level into the three slots of its type, and drops what was worn there.
void equipStartingWeapons(PlayerInfo& player, int gearLevel, const Catalogues& catalogues, const Tuning& tuning);
void equipStartingArmor(PlayerInfo& player, int gearLevel, const Catalogues& catalogues, const Tuning& tuning);
void equipStartingItems(PlayerInfo& player, int gearLevel, const Catalogues& catalogues, const Tuning& tuning);

/// `applyWornGear`, and then a full stamina meter.
void recalculatePlayerStats(PlayerInfo& player, const Tuning& tuning);

/// A playable record: the defaults, the first dungeons of each kind and gear of level 1.
[[nodiscard]] PlayerInfo buildNewPlayer(const NewRecordOptions& options, const Catalogues& catalogues,
                                        const Tuning& tuning, const base::Log& log);

/// Rebuilds the cached dungeons from today's content, keeping the progress made in them, and stamps the current
/// format. A dungeon that the content no longer has is dropped. Refills stamina.
void migrateSaveData(PlayerInfo& player, const Catalogues& catalogues, const Tuning& tuning, const base::Log& log);

/// Makes any record that a `SaveFile` has loaded playable. True when that took a migration.
bool migrateIfOlder(PlayerInfo& player, const Catalogues& catalogues, const Tuning& tuning, const base::Log& log);

/// Builds again what the reader could not take: cached dungeons that cannot be played (also those that name a monster
/// the content does not have) from the content, keeping their progress; missing lists as for a new player; empty
/// gear slots with a new player's item. Then works the stats, the gear level and the stamina meter out from the worn
/// gear, and marks worn gear as worn.
void completeLoadedRecord(PlayerInfo& player, const SaveReading& reading, const Catalogues& catalogues,
                          const Tuning& tuning, const base::Log& log);

struct StartingPlayer {
    PlayerInfo playerInfo;
    bool isNewPlayer = false;
    bool oldSaveWiped = false;                    ///< The player had a save too old to keep, and is owed a notice.
    std::optional<Tutorials> wipedTutorials;      ///< The flags of that old save.
    std::optional<std::string> unreadableKeptAs;  ///< Where a save that could not be read, or was too old, stands.
    std::optional<SaveRepairs> repairs;           ///< What had to be put right in the save that was loaded.
    /// Where that save stands as it was, and whether the record put right took its place.
    std::optional<KeptOriginal> mended;
};

/// Saves nothing, except a record put right from a faulty save of the current format: the original is kept aside and
/// the record put right takes its place, so that closing the game before its first save point changes nothing unheard.
/// The rules that every load applies (a basics lesson that was running is given up) come after that, and are no
/// repair.
[[nodiscard]] StartingPlayer loadOrBuildPlayer(SaveFile& saveFile, const NewRecordOptions& options,
                                               const Catalogues& catalogues, const Tuning& tuning,
                                               const base::Log& log);

}  // namespace model
