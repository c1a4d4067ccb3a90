// The record of a run, level by level. It is written for the reader of the report; no move depends on it.
#pragma once

#include <iosfwd>
#include <vector>

#include "bot/play/battle_player.h"
#include "model/dungeon.h"

namespace bot {

/// A normal level or a locked mission.
struct LevelLog {
    model::LevelId id;
    int tries = 0;
    int wins = 0;
    /// Of the win.
    Time time{};
    Time par{};
    /// The party's, at the first try.
    int gearLevel = 0;
    /// Special levels played for gear on the way to the win.
    int replays = 0;
    /// For stamina and for missions, on the way to the win.
    std::chrono::seconds waited{};
};

class Logbook {
public:
    /// `waitedInAll` counts from the start of the run.
    void note(const model::LevelId& id, int gearLevel, const BattleResult& result, std::chrono::seconds waitedInAll);

    /// In the order of their first tries.
    [[nodiscard]] const std::vector<LevelLog>& levels() const { return levels_; }

    /// A table of comma-separated values with a heading.
    void write(std::ostream& out) const;

private:
    std::vector<LevelLog> levels_;
    /// Not yet put down to a level.
    int replays_ = 0;
    std::chrono::seconds waitAccounted_{};
};

}  // namespace bot
