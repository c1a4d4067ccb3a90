#include "model/catalogue/dungeon_lists.h"

#include <algorithm>

namespace model {
namespace {

/// The dungeons are the same in every language, and only English has names for them, so a record of another
/// language is served those: its lists fill, slide and migrate as an English one's do.
void noteMissingLanguage(const PlayerInfo& player, const base::Log& log) {
    if (player.language != "english") {
        log.line("That language doesn't exist! callServer.loadDungeonNames");
    }
}

/// The record's side of the `setDungeonsComplete` debug switch; the catalogue builds those dungeons as cleared. The
/// player's own progress past them stands.
void grantSkippedDungeons(PlayerInfo& player, const DungeonCatalogue& catalogue, const Tuning& tuning) {
    const int skipped = tuning.inputVars.setDungeonsComplete;
    if (skipped <= 0) {
        return;
    }
    player.highestNormalDungeonCompleted = std::max(player.highestNormalDungeonCompleted, skipped);
    for (int number = 1; number <= std::min(skipped, catalogue.count(DungeonKind::normal)); ++number) {
        const std::optional<DungeonEntry> entry = catalogue.build(DungeonKind::normal, number, tuning);
        for (const DungeonLevel& level : entry->levels) {
            player.dungeonTimes[DungeonKind::normal][number].try_emplace(level.index, level.par);
        }
    }
}

/// Drops the first `count` dungeons and fills the list up again, as far as the catalogue goes.
void advance(DungeonList& list, DungeonKind kind, std::ptrdiff_t count, const DungeonCatalogue& catalogue,
             const Tuning& tuning) {
    int lastNumber = list.empty() ? 0 : list.back().dungeon.index;
    list.erase(list.begin(), list.begin() + std::min(count, std::ssize(list)));
    while (std::ssize(list) < tuning.levelVars.dungeonsToCache[kind] && lastNumber < catalogue.count(kind)) {
        list.push_back(*catalogue.build(kind, ++lastNumber, tuning));
    }
}

}  // namespace

DungeonList firstDungeons(DungeonKind kind, const DungeonCatalogue& catalogue, const Tuning& tuning) {
    DungeonList list;
    advance(list, kind, 0, catalogue, tuning);
    renumber(list);
    return list;
}

void updateDungeonList(PlayerInfo& player, const DungeonCatalogue& catalogue, const Tuning& tuning,
                       const base::Log& log) {
    noteMissingLanguage(player, log);
    grantSkippedDungeons(player, catalogue, tuning);
    for (const DungeonKind kind : allOf<DungeonKind>) {
        player.dungeonLists[kind] = firstDungeons(kind, catalogue, tuning);
    }
}

void updateDungeonList(PlayerInfo& player, const DungeonWindow& window, const DungeonCatalogue& catalogue,
                       const Tuning& tuning, const base::Log& log) {
    noteMissingLanguage(player, log);
    grantSkippedDungeons(player, catalogue, tuning);

    // What is to head each list: a dungeon number for the normal one, a list position for the other two.
    const LevelVars& vars = tuning.levelVars;
    EnumMap<DungeonKind, int> first;
    first[DungeonKind::normal] =
        window.highestConsecutivelyClearedNormalDungeon - vars.howManyOtherNormalDungeonsToShow + 1;
    first[DungeonKind::special] = window.highestSpecialDungeonToShow - vars.howManyOtherSpecialDungeonsToShow;
    first[DungeonKind::toll] = window.highestTollDungeonToShow;

    for (const DungeonKind kind : allOf<DungeonKind>) {
        DungeonList& list = player.dungeonLists[kind];
        if (first[kind] >= 1) {
            const auto isLeftBehind = [&](const DungeonEntry& entry) { return entry.dungeon.index < first[kind]; };
            const auto count =
                kind == DungeonKind::normal ? std::ranges::count_if(list, isLeftBehind) : first[kind] - 1;
            advance(list, kind, count, catalogue, tuning);
        }
        renumber(list);
    }
}

std::optional<DungeonEntry> updateDungeonList(PlayerInfo& player, DungeonKind kind, int number,
                                              const DungeonCatalogue& catalogue, const Tuning& tuning,
                                              const base::Log& log) {
    noteMissingLanguage(player, log);
    grantSkippedDungeons(player, catalogue, tuning);
    return catalogue.build(kind, number, tuning);
}

}  // namespace model
