// What the rows of the dungeon and level lists say, and in which colours.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/geometry.h"
#include "kit/texts.h"
#include "model/player_info.h"
#include "model/tuning.h"

namespace menus {

struct DungeonRowLine {
    std::string text;
    engine::Color color;
};

/// Up to three lines from top to bottom: tags and modifiers above the status, or a cleared dungeon's total time.
[[nodiscard]] std::vector<DungeonRowLine> pickDungeonRowLines(const model::DungeonEntry& entry, model::DungeonKind kind,
                                                              const model::PlayerInfo& player, const kit::Texts& texts,
                                                              const base::Log& log);

struct LevelRowLine {
    std::string label;
    std::string value;
    engine::Color color;
};

/// What the level asks, what it costs, and how the player has fared in it or what it drops.
[[nodiscard]] std::array<LevelRowLine, 3> pickLevelRowLines(const model::DungeonLevel& level,
                                                            const model::PlayerInfo& player,
                                                            const model::Tuning& tuning, const kit::Texts& texts);

}  // namespace menus
