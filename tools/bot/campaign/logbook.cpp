/*
 * Gathers the battles of a run into one entry for each normal level or mission, and writes them as
 * a table. Special levels get no entry: they are counted aside and charged, like the time spent
 * waiting, to the next other battle that is noted.
 */
#include "bot/campaign/logbook.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>
#include <utility>

namespace bot {

void Logbook::note(const model::LevelId& id, int gearLevel, const BattleResult& result,
                   std::chrono::seconds waitedInAll) {
    if (id.type == model::DungeonKind::special) {
        ++replays_;
        return;
    }
    auto log = std::ranges::find_if(levels_, [&](const LevelLog& known) {
        return known.id.type == id.type && known.id.dungeon == id.dungeon && known.id.level == id.level;
    });
    if (log == levels_.end()) {
        // New entries go at the end, which keeps the order of first tries. The gear level is set
        // only here, so later tries leave it alone.
        log = levels_.insert(log, {.id = id, .gearLevel = gearLevel});
    }
    ++log->tries;
    log->replays += std::exchange(replays_, 0);
    // Only the wait since the last entry is added: totals of 40 s and then 100 s put 40 s down to
    // the first battle and 60 s to the second.
    log->waited += waitedInAll - std::exchange(waitAccounted_, waitedInAll);
    if (result.won) {
        ++log->wins;
        log->time = result.time;
        log->par = result.par;
    }
}

void Logbook::write(std::ostream& out) const {
    using Seconds = std::chrono::duration<double>;
    out << "kind,dungeon,level,tries,wins,seconds,par,gearLevel,replays,secondsWaited\n";
    for (const LevelLog& log : levels_) {
        out << fmt::format("{},{},{},{},{},{:.1f},{:.1f},{},{},{}\n", model::nameOf(log.id.type), log.id.dungeon,
                           log.id.level, log.tries, log.wins, Seconds(log.time).count(), Seconds(log.par).count(),
                           log.gearLevel, log.replays, log.waited.count());
    }
}

}  // namespace bot
