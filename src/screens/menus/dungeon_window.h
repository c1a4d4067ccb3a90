// Which of the cached dungeons the dungeon choice screen lists, and when the cache has to slide on.
#pragma once

#include "model/player_info.h"
#include "model/tuning.h"

namespace menus {

/// List positions from 1, both included and both within the list. Empty when `last` is below `first`.
struct ShownRange {
    int first = 1;
    int last = 0;

    bool operator==(const ShownRange&) const = default;
};

struct ShownDungeons {
    model::EnumMap<model::DungeonKind, ShownRange> ranges;
    /// Some list would have been shown past the end of its cache.
    bool needsRefresh = false;
};

/// The normal range lies around the first dungeon that is not clear; the others end at the newest one that it opens.
[[nodiscard]] ShownDungeons computeDungeonWindow(const model::PlayerInfo& player, const model::Tuning& tuning);

/// How far the player's progress lets the cached lists slide.
[[nodiscard]] model::DungeonWindow progressWindow(const model::PlayerInfo& player);

}  // namespace menus
