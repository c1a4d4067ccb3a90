// The player record and the version file as JSON text.
#pragma once

#include <string>
#include <string_view>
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

/// What a usable save held that the game had to put right as it read it.
struct SaveRepairs {
    /// The keys of fields that held something unusable, and now hold a new player's value.
    std::vector<std::string> reset;
    /// The values that follow from the worn gear or the dungeon lists were missing or unusable, and were worked out
    /// again.
    bool derived = false;

    [[nodiscard]] bool any() const { return derived || !reset.empty(); }
};

/// Takes any text. Fields that a save may lack get a new player's values, except tutorial flags, which stay absent.
/// A field of the wrong kind or out of range that has such a value takes it too, and the values that follow from
/// the worn gear are worked out where they are unusable; `repairs` hears of both. A record of an older format keeps
/// its number, holds only the progress of its cached dungeons and no stats, and has to go through `migrateSaveData`.
[[nodiscard]] DecodedSave decodePlayerInfo(std::string_view text, const Tuning& tuning, SaveRepairs* repairs = nullptr);

/// Takes any text, and leaves out every entry that is not [number, boolean, number].
[[nodiscard]] VersionTable decodeVersionFile(std::string_view text);

}  // namespace model
