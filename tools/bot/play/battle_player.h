// Plays a battle: lessons, tiles, targets, revivals and chests. It never pays to continue.
#pragma once

#include "bot/play/battle_sight.h"
#include "bot/play/hands.h"

namespace bot {

struct BattleResult {
    bool won = false;
    /// From the results popup, so zero after a defeat.
    Time time{};
    Time par{};
};

class BattlePlayer {
public:
    explicit BattlePlayer(Hands& hands) : hands_(hands) {}

    /// One move, or a moment's watching. Gives the result once the level has ended, and leaves it on the screen.
    std::optional<BattleResult> step(const Screen& screen);

    /// Plays on to the result; nothing if there is none within the limit.
    std::optional<BattleResult> playLevel(Time limit = 20min);

private:
    bool followLesson(const Screen& screen, const BattleSight& sight);
    bool fight(const BattleSight& sight);
    void tapTile(const BattleSight& sight, model::Cell cell);
    void swipeUp(const BattleSight& sight);

    Hands& hands_;
};

}  // namespace bot
