/*
 * Finds dungeons, levels and best times in a player record and reports a missing one as null or
 * nullopt. The const and mutable lookups share one template each, so both follow the same rules.
 */
#include "model/player_info.h"

#include <algorithm>

namespace model {
namespace {

/// `Player` is `PlayerInfo`, const or not, and the result follows suit.
template <typename Player>
auto* cachedDungeon(Player& player, DungeonKind kind, int number) {
    auto& list = player.dungeonLists[kind];
    const auto found = std::ranges::find(list, number, [](const DungeonEntry& entry) { return entry.dungeon.index; });
    return found != list.end() ? &*found : nullptr;
}

template <typename Player>
auto* cachedLevel(Player& player, const LevelId& id) {
    auto* entry = cachedDungeon(player, id.type, id.dungeon);
    // Levels count from 1 and the vector from 0, so level 3 is `levels[2]`, and level 0 gives
    // null. `entry` is tested first because the bounds check dereferences it.
    const bool exists = entry && id.level >= 1 && id.level <= std::ssize(entry->levels);
    return exists ? &entry->levels[id.level - 1] : nullptr;
}

}  // namespace

DungeonEntry* findDungeon(PlayerInfo& player, DungeonKind kind, int number) {
    return cachedDungeon(player, kind, number);
}

const DungeonEntry* findDungeon(const PlayerInfo& player, DungeonKind kind, int number) {
    return cachedDungeon(player, kind, number);
}

DungeonLevel* findLevel(PlayerInfo& player, const LevelId& id) {
    return cachedLevel(player, id);
}

const DungeonLevel* findLevel(const PlayerInfo& player, const LevelId& id) {
    return cachedLevel(player, id);
}

std::optional<Milliseconds> bestTime(const PlayerInfo& player, const LevelId& id) {
    // Times are kept apart from the cached lists, so a dungeon that has left its list can still
    // have one.
    const DungeonTimes& times = player.dungeonTimes[id.type];
    const auto dungeon = times.find(id.dungeon);
    if (dungeon == times.end() || !dungeon->second.contains(id.level)) {
        return std::nullopt;
    }
    return dungeon->second.at(id.level);
}

}  // namespace model
