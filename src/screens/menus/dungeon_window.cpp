/*
 * Works out which stretch of each dungeon list to show and whether the cached lists need
 * extending. The clear run at the head of the normal list gives the player's current dungeon, and
 * that in turn decides how much of the special and toll lists is open. Positions count from 1, and
 * nothing here changes the player.
 */
#include "screens/menus/dungeon_window.h"

#include <algorithm>

namespace menus {
namespace {

using namespace model;

int sizeOf(const DungeonList& list) {
    return static_cast<int>(list.size());
}

/// The length of the unbroken run of clear dungeons at the list's head.
int leadingClearCount(const DungeonList& list) {
    // Clear, clear, open, clear counts as 2: a clear dungeon behind a gap is ignored.
    const auto isClear = [](const DungeonEntry& entry) { return entry.dungeon.status == ProgressStatus::clear; };
    return static_cast<int>(std::ranges::find_if_not(list, isClear) - list.begin());
}

/// The last position that is open to a player at that normal dungeon, or 0.
int lastOpenPosition(const DungeonList& list, int normalDungeon) {
    int position = sizeOf(list);
    // Searches from the end and stops at the first open entry, so it relies on rising
    // availability. For 3, 6, 9 and dungeon 7 it returns 2.
    while (position > 0 && list[position - 1].availableAtDungonLevel > normalDungeon) {
        --position;
    }
    return position;
}

int lastNumberOf(const DungeonList& list, int count) {
    return count > 0 ? list[count - 1].dungeon.index : 0;
}

}  // namespace

ShownDungeons computeDungeonWindow(const PlayerInfo& player, const Tuning& tuning) {
    const LevelVars& vars = tuning.levelVars;
    const DungeonList& normal = player.dungeonLists[DungeonKind::normal];
    const int cleared = leadingClearCount(normal);
    const bool allClear = cleared == sizeOf(normal);
    const int lastNormal = cleared + vars.howManyUnfinishedNormalDungeonsToShow;

    ShownDungeons shown;
    // With 4 clear out of 10, 2 others and 1 unfinished to show, the range is 3 to 5.
    shown.ranges[DungeonKind::normal] = {std::max(1, cleared + 1 - vars.howManyOtherNormalDungeonsToShow),
                                         std::min(lastNormal, sizeOf(normal))};
    shown.needsRefresh = allClear || lastNormal > vars.dungeonsToCache[DungeonKind::normal];

    // If all are clear, normal[cleared] would lie past the end, so the number after the last one
    // is used, or 1 for an empty list.
    const int current = allClear ? lastNumberOf(normal, cleared) + 1 : normal[cleared].dungeon.index;
    for (const auto& [kind, others] : {std::pair(DungeonKind::special, vars.howManyOtherSpecialDungeonsToShow),
                                       std::pair(DungeonKind::toll, vars.howManyOtherTollDungeonsToShow)}) {
        const DungeonList& list = player.dungeonLists[kind];
        const int open = lastOpenPosition(list, current);
        // The first dungeon is listed even before it opens.
        const int last = std::min(std::max(open, 1), sizeOf(list));
        shown.ranges[kind] = {std::max(1, last - others), last};
        // A fully open list has nothing left in reserve. The test for zero keeps an empty list
        // from asking for a refresh each time.
        shown.needsRefresh |= open > 0 && open == sizeOf(list);
    }
    return shown;
}

DungeonWindow progressWindow(const PlayerInfo& player) {
    const DungeonList& normal = player.dungeonLists[DungeonKind::normal];
    const int highest = lastNumberOf(normal, leadingClearCount(normal));
    // These positions may be 0, as the raising to 1 applies only to what is shown.
    return {.highestConsecutivelyClearedNormalDungeon = highest,
            .highestTollDungeonToShow = lastOpenPosition(player.dungeonLists[DungeonKind::toll], highest + 1),
            .highestSpecialDungeonToShow = lastOpenPosition(player.dungeonLists[DungeonKind::special], highest + 1)};
}

}  // namespace menus
