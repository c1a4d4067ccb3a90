// Where the menus lead the player next: which lesson, row or offer the record calls for.
#pragma once

#include <optional>

#include "model/player_info.h"
#include "model/tuning.h"

namespace menus {

enum class MainMenuStep {
    firstDungeon,
    continueDungeon,
    backpackBasics,
    backpackIntermediate,
    forwardToBackpack,
    backpackFusion,
    rateUs,
    none,
};

/// The menu sets none of the lessons' flags, so a lesson comes back at every visit until it has been followed.
[[nodiscard]] MainMenuStep chooseMainMenuStep(const model::PlayerInfo& player, const model::Tuning& tuning,
                                              bool forwardToBackpack);

/// True until the first dungeon and the first backpack lesson are behind the player.
[[nodiscard]] bool isFirstPlay(const model::Tutorials& tutorials);

// The row, counted from 0, that a new player is led to. A screen is locked only when there is one.
[[nodiscard]] std::optional<std::size_t> guidedDungeonRow(const model::Tutorials& tutorials, std::size_t rowCount);
[[nodiscard]] std::optional<std::size_t> guidedLevelRow(const model::Tutorials& tutorials, std::size_t rowCount);

/// Whether a visit to the backpack is likely to raise the party's gear level.
[[nodiscard]] bool canGainGearLevelInBackpack(const model::PlayerInfo& player, const model::Tuning& tuning);

}  // namespace menus
