/*
 * Keeps the player's record in step with entering and winning levels: statuses, tries, guided
 * start, best times and weapon averages. A try goes through setLevelStatus as "entered", a win as
 * "clear", and a level that is clear never goes back. Best times are stored first and then summed
 * over the dungeon, so the sum relies on that write. The functions look levels up by id and use
 * the result directly, so the id must name a level that the player record holds.
 */
#include "model/battle/level_result.h"

#include <algorithm>

#include "base/numbers.h"

namespace model {
namespace {

constexpr Milliseconds longestShownTime = std::chrono::hours(1);

// Needs a time entry for the dungeon, which recordBestTime has just written. The total exists only
// when the dungeon has as many times as levels and the other times are above zero. With times of
// 60, 50 and 40 seconds, level 2 gets 60 + 40 = 100 seconds.
std::optional<Milliseconds> totalOfOtherLevels(const PlayerInfo& player, const LevelId& id) {
    const auto& times = player.dungeonTimes[id.type].at(id.dungeon);
    const auto levels = std::ssize(findDungeon(player, id.type, id.dungeon)->levels);
    if (std::ssize(times) != levels) {
        return std::nullopt;
    }
    Milliseconds total{};
    for (int level = 1; level <= levels; ++level) {
        if (level == id.level) {
            continue;
        }
        const auto time = times.find(level);
        if (time == times.end() || time->second.count() <= 0) {
            return std::nullopt;
        }
        total += time->second;
    }
    return total;
}

}  // namespace

bool setLevelStatus(PlayerInfo& player, const LevelId& id, ProgressStatus status) {
    DungeonEntry& entry = *findDungeon(player, id.type, id.dungeon);
    DungeonLevel& level = *findLevel(player, id);
    // Replaying a cleared level must not turn it, or its dungeon, back to a lesser status.
    if (level.status == ProgressStatus::clear) {
        return false;
    }
    level.status = status;
    if (status != ProgressStatus::clear) {
        entry.dungeon.status = status;
        return false;
    }
    // The level's own status is already set, so it counts here: the last of three levels makes 3
    // == 3 and clears the dungeon.
    if (std::ranges::count(entry.levels, ProgressStatus::clear, &DungeonLevel::status) == std::ssize(entry.levels)) {
        entry.dungeon.status = ProgressStatus::clear;
        if (id.type == DungeonKind::normal) {
            player.highestNormalDungeonCompleted = std::max(player.highestNormalDungeonCompleted, entry.dungeon.index);
        }
    }
    return true;
}

void recordAttempt(PlayerInfo& player, const LevelId& id) {
    DungeonLevel& level = *findLevel(player, id);
    ++level.tries;
    ++player.dungeonCount;
    player.hintTracker[Hint::tries].count = level.tries;
    player.hintTracker[Hint::lootValue].count = countAllIngretients(player.inventory) + player.inventory.gold;
    setLevelStatus(player, id, ProgressStatus::entered);
    player.lastDungeonEntered = level.id;
}

// One win takes one step. The first marks dungeon1, the second marks dungeon2, 3 and 5 together,
// the third marks dungeon6, and further wins change nothing.
bool advanceFirstClears(Tutorials& tutorials) {
    if (tutorials.isPending(Tutorial::dungeon1)) {
        tutorials.markDone(Tutorial::dungeon1);
        return true;
    }
    if (tutorials.isPending(Tutorial::dungeon2)) {
        tutorials.markDone(Tutorial::dungeon2);
        tutorials.markDone(Tutorial::dungeon3);
        tutorials.markDone(Tutorial::dungeon5);
    } else if (tutorials.isPending(Tutorial::dungeon6)) {
        tutorials.markDone(Tutorial::dungeon6);
    }
    return false;
}

VictoryTimes recordBestTime(PlayerInfo& player, const LevelId& id, Milliseconds runTime, const base::Log& log) {
    VictoryTimes times{.shown = std::min(runTime, longestShownTime),
                       .previous = bestTime(player, id),
                       .par = findLevel(player, id)->par};
    // The previous best has to be read before this write, or the run would be compared with
    // itself. After a best of 90 seconds, a run of 80 stores 80 and a run of 100 leaves 90.
    player.dungeonTimes[id.type][id.dungeon][id.level] = std::min(runTime, times.previous.value_or(runTime));

    if (const std::optional<Milliseconds> others = totalOfOtherLevels(player, id)) {
        times.total = *others + times.shown;
        times.newRecord = !times.previous || times.shown < *times.previous;
        log.line("{}", !times.previous   ? "New Dungeon Score! "
                       : times.newRecord ? "New Highscore! "
                                         : "No new Highscore ");
    }
    return times;
}

std::optional<event::WeaponStats> summariseWeaponStats(const BattleState& battle) {
    event::WeaponStats summary;
    for (const Raider raider : allOf<Raider>) {
        const WeaponTally& tally = battle.weaponStats[raider];
        // One raider without damage, or with an average below 1, drops the whole summary, so the
        // averages always cover the full party.
        if (battle.playerInfo.weaponTest || tally.damageStats.empty() || base::averageTable(tally.damageStats) < 1) {
            return std::nullopt;
        }
        const InventoryItem& weapon = battle.playerInfo.inventory.equipped[GearType::weapon][raider];
        summary[raider] = {.attacks = base::averageTable(tally.attackStats),
                           .damage = base::averageTable(tally.damageStats),
                           .itemGL = weapon.gearLevel,
                           .itemHitPatterns = fusionLevel(weapon)};
    }
    return summary;
}

}  // namespace model
