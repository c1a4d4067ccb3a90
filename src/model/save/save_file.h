// Keeps the player record in the documents directory without ever losing the one that is there.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/log.h"
#include "model/player_info.h"
#include "model/save/save_format.h"
#include "model/tuning.h"
#include "platform/files.h"

namespace model {

inline constexpr const char* saveFileName = "upLink.dat";

struct LoadedPlayer {
    std::optional<PlayerInfo> record;  ///< Nothing: a new player. Otherwise it may still need `migrateSaveData`.
    bool oldSaveWiped = false;         ///< There was a save, but of a format too old to keep.
    /// The flags of that old save, which still stand for the achievements it earned.
    std::optional<Tutorials> wipedTutorials;
    /// A save that could not be read or used stays under this name, untouched.
    std::optional<std::string> unreadableKeptAs;
    /// The record came from a save that had to be put right, and that save stands aside as it was.
    std::optional<SaveRepairs> repairs;
    std::optional<std::string> mendedKeptAs;
};

/// Something that the player has to hear of, since it costs or risks progress.
struct SaveTrouble {
    enum class Kind {
        setAside,    ///< The save could not be read or used, and a new player starts.
        mended,      ///< The save had faults that the game put right; it stands aside as it was.
        notSaved,    ///< The record did not reach the disk; the previous save is whole.
        savedAgain,  ///< A save reached the disk after one that had not: nothing is at risk any more.
    };
    Kind kind = Kind::notSaved;
    /// The name under which the unreadable save is kept, or the file that could not be written.
    std::string fileName;
    /// Why, in a few words.
    std::string reason;
};

class SaveFile {
public:
    SaveFile(platform::Files& files, const Tuning& tuning, const base::Log& log)
        : files_(files), tuning_(tuning), log_(log) {}

    /// A save that cannot be read or used is moved to "upLink.dat.unreadable1", or the next free number. So is one
    /// that the game has to put right; `saveMended` then puts the record in its place.
    [[nodiscard]] LoadedPlayer loadPlayerData();

    /// Hears of every save that is set aside, of every save point that fails, and of the first that works again.
    void setTroubleListener(std::function<void(const SaveTrouble&)> listener) {
        troubleListener_ = std::move(listener);
    }

    /// After a load that put the save right and moved it aside: writes the record, once it is playable, in its place,
    /// so that closing the game before its first save point loses nothing.
    void saveMended(const PlayerInfo& player);

    /// Does nothing while `disableSaves` is set. False when the record did not reach the disk; the previous save is
    /// then whole, and the game carries on and tries again at its next save point.
    bool savePlayerInfo(const PlayerInfo& player);

    /// Replaces the named file atomically. A failure is logged.
    bool saveTable(const PlayerInfo& player, const std::string& fileName);

    /// The usable record in the named file, if there is one. Changes no file.
    [[nodiscard]] std::optional<PlayerInfo> loadTable(const std::string& fileName) const;

private:
    [[nodiscard]] LoadedPlayer mend(PlayerInfo record, SaveRepairs repairs);
    /// The name under which the unusable save now stands.
    [[nodiscard]] std::string moveUnusableSaveAside();
    void report(const SaveTrouble& trouble) const;

    platform::Files& files_;
    const Tuning& tuning_;
    const base::Log& log_;
    bool unusableSaveInPlace_ = false;  ///< Nothing is saved until it is out of the way.
    bool lastSaveFailed_ = false;
    /// Where a save that was put right stands, until the record put right is in its place.
    std::optional<std::string> mendedAside_;
    std::function<void(const SaveTrouble&)> troubleListener_;
};

}  // namespace model
