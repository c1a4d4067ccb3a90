// The player record and the version file as JSON text.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

/// Bytes of a text that are not UTF-8 are written as replacement characters.
[[nodiscard]] std::string encodePlayerInfo(const PlayerInfo& player);

/// A save from before `resetSaveDataBelow`, whose player starts again. Its flags still stand for the achievements
/// that it earned; a flag that cannot be read counts as absent.
struct OutdatedSave {
    Tutorials tutorials;
};

struct UnusableSave {
    std::string reason;
};

using DecodedSave = std::variant<PlayerInfo, OutdatedSave, UnusableSave>;

/// What the readers met in a usable save that they could not take as it stood. Whether anything changed is decided
/// by comparing the record with the file (`findChangedKeys`); this only says why, and what is left to rebuild.
struct SaveReading {
    /// A sentence for each value that was left out, started afresh or brought into range.
    std::vector<std::string> reasons;
    /// Cached dungeons of which only the progress could be read, by kind and list position from 0: they have to be
    /// built again from the content (`completeLoadedRecord`).
    std::vector<std::pair<DungeonKind, std::size_t>> dungeonsToRebuild;
    /// The file held bytes that are not UTF-8; they were read as the writer writes them.
    bool hadInvalidText = false;
};

/// A save that the game put right as it read it.
struct SaveRepairs {
    /// Every key whose value, as the game writes the record, differs from what the file held, such as
    /// "inventory.gold" or "tutorials.dungeon1"; a list that changed length is named as a whole.
    std::vector<std::string> changed;
    std::vector<std::string> reasons;
};

/// Takes any text. A save of the current format is read entry by entry: what cannot be read takes a new player's
/// value, is left out, is brought into range, or (a cached dungeon, an empty gear slot) is left for
/// `completeLoadedRecord` to build again; `reading` hears why. A record of an older format keeps its number, holds
/// only the progress of its cached dungeons and no stats, and has to go through `migrateSaveData`.
[[nodiscard]] DecodedSave decodePlayerInfo(std::string_view text, const Tuning& tuning, SaveReading* reading = nullptr);

/// The file's text as JSON for comparing with what the game writes: bytes that are not UTF-8 stand as a character
/// that the writer never writes, so that they always count as changed.
[[nodiscard]] nlohmann::json heldJson(std::string_view text);

/// The keys at which what the game writes from `player` differs from `held`. Numbers compare by value, a null
/// counts as absent, an empty list as an empty object and a list with gaps as the object keyed by its positions.
/// A save of an older format is not compared at what its migration builds anew, nor at what the migration gives it
/// where the file holds nothing.
[[nodiscard]] std::vector<std::string> findChangedKeys(const nlohmann::json& held, const PlayerInfo& player,
                                                       bool olderFormat);

/// Takes any text, and leaves out every entry that is not [number, boolean, number].
[[nodiscard]] VersionTable decodeVersionFile(std::string_view text);

}  // namespace model
