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
    std::optional<PlayerInfo> record;  ///< Nothing: a new player. Otherwise it still needs `completeLoadedRecord`.
    /// What the file held, for comparing with what the game will write; the file itself is still in its place.
    nlohmann::json held;
    SaveReading reading;
    bool oldSaveWiped = false;  ///< There was a save, but of a format too old to keep.
    /// The flags of that old save, which still stand for the achievements it earned.
    std::optional<Tutorials> wipedTutorials;
    /// A save that could not be read or used, or was too old, stays under this name, untouched.
    std::optional<std::string> unreadableKeptAs;
};

/// Where a save that had to be put right stands after `keepOriginalAndSave`.
struct KeptOriginal {
    /// The name under which the save stands as it was; `saveFileName` when it could not be moved.
    std::string originalAt;
    /// The record put right is in its place.
    bool replaced = false;
    /// Why not, in a few words.
    std::string fault;
};

/// Something that the player has to hear of, since it costs or risks progress.
struct SaveTrouble {
    enum class Kind {
        setAside,    ///< The save could not be read or used, and a new player starts.
        mended,      ///< The game put the save right; it stands aside as it was, or in its place when that failed.
        notSaved,    ///< The record did not reach the disk; the previous save is whole.
        savedAgain,  ///< A save reached the disk after one that had not: nothing is at risk any more.
    };
    Kind kind = Kind::notSaved;
    /// The name under which the unreadable save is kept, or the file that could not be written.
    std::string fileName;
    /// Why, in a few words; for a mended save, every key that changed.
    std::string reason;
    /// A mended save: the record put right took its place.
    bool replaced = false;
};

class SaveFile {
public:
    SaveFile(platform::Files& files, const Tuning& tuning, const base::Log& log)
        : files_(files), tuning_(tuning), log_(log) {}

    /// A save that cannot be read or used, or is too old to keep, is moved to "upLink.dat.unreadable1", or the next
    /// free number. A usable one stays in its place.
    [[nodiscard]] LoadedPlayer loadPlayerData();

    /// Hears of every save that is set aside, of every save point that fails, and of the first that works again.
    void setTroubleListener(std::function<void(const SaveTrouble&)> listener) {
        troubleListener_ = std::move(listener);
    }

    /// For a save that had to be put right: writes the record beside it, then moves the save aside and the record
    /// into its place. Whatever fails, "upLink.dat" holds the save as it was or the whole record; while it still
    /// holds the save, every later save point keeps it aside the same way before it replaces it.
    /// Reports it as `mended`, with every changed key.
    KeptOriginal keepOriginalAndSave(const PlayerInfo& player, const SaveRepairs& repairs);

    /// For a save that read but cannot be played after all: moves it aside as `loadPlayerData` does an unusable one.
    [[nodiscard]] LoadedPlayer setAside(const std::string& reason);

    /// Does nothing while `disableSaves` is set. False when the record did not reach the disk; the previous save is
    /// then whole, and the game carries on and tries again at its next save point.
    bool savePlayerInfo(const PlayerInfo& player);

    /// Replaces the named file atomically. A failure is logged.
    bool saveTable(const PlayerInfo& player, const std::string& fileName);

    /// The usable record in the named file, if there is one. Changes no file.
    [[nodiscard]] std::optional<PlayerInfo> loadTable(const std::string& fileName) const;

private:
    [[nodiscard]] KeptOriginal replaceKeepingOriginal(const PlayerInfo& player);
    [[nodiscard]] std::string unusedAsideName() const;
    /// The name under which the unusable save now stands.
    [[nodiscard]] std::string moveUnusableSaveAside();
    void report(const SaveTrouble& trouble) const;

    platform::Files& files_;
    const Tuning& tuning_;
    const base::Log& log_;
    /// The file in place is a save that is owed a copy before anything replaces it.
    bool originalInPlace_ = false;
    bool lastSaveFailed_ = false;
    std::function<void(const SaveTrouble&)> troubleListener_;
};

}  // namespace model
