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

struct StartingPlayer {
    PlayerInfo playerInfo;
    bool isNewPlayer = false;
    bool oldSaveWiped = false;                    ///< The player had a save too old to keep, and is owed a notice.
    std::optional<Tutorials> wipedTutorials;      ///< The flags of that old save.
    std::optional<std::string> unreadableKeptAs;  ///< Where a save that could not be read now stands.
    std::optional<SaveRepairs> repairs;           ///< What had to be put right in the save that was loaded.
    std::optional<std::string> mendedKeptAs;      ///< Where that save now stands as it was.
};

/// Saves nothing, except a record put right from a faulty save: the run's first save point writes the record.
[[nodiscard]] StartingPlayer loadOrBuildPlayer(SaveFile& saveFile, const NewRecordOptions& options,
                                               const Catalogues& catalogues, const Tuning& tuning,
                                               const base::Log& log);

}  // namespace model
