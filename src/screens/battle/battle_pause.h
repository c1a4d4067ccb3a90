// Stops and restarts the board and the play clock, for as long as anything has a reason to hold them.
#pragma once

#include <set>

#include "screens/battle/board_controller.h"

namespace battle {

/// Each is lifted only by whoever placed it, so that no two of them undo each other.
enum class Hold {
    betweenWaves,
    lessonDue,  ///< A lesson will open before this wave is fought.
    lessonOpen,
    partyDown,
    levelOver,
};

class BattlePause {
public:
    /// Begins between waves, with the corridor walking.
    BattlePause(const Context& context, const Views& views, BoardController& board);

    /// Also calls off a resume that has not reached the board yet. The last three holds stop the walk too.
    void pauseBattle(Hold hold);
    /// Once no hold is left the clock runs at once, and the board as soon as its cover has turned away.
    void resumeBattle(Hold hold);

    bool isHeld(Hold hold) const { return holds_.contains(hold); }
    /// The meters, the portraits and the choice of target all stop with the clock.
    bool isClockPaused() const { return !holds_.empty(); }
    /// Up to the last pause.
    Millis totalTime() const { return totalTime_; }

private:
    const Context& context_;
    const Views& views_;
    BoardController& board_;
    std::set<Hold> holds_{Hold::betweenWaves};
    Task pendingCover_;
    Task pendingResume_;
    Millis startTime_{};
    Millis totalTime_{};
};

}  // namespace battle
