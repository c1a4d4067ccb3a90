// Ends the battle, won or lost, and leaves for the next screen.
#pragma once

#include <vector>

#include "screens/battle/battle_pause.h"

namespace battle {

/// Only the first call of either kind counts.
class LevelEnd {
public:
    LevelEnd(const Context& context, const Views& views, BattlePause& pause);

    void win(std::vector<model::LootContainer> loot);
    void lose();

private:
    /// Returns false if the level has ended already.
    bool endLevel();
    void showDefeat();
    /// Returns false if the player is on the way out already.
    bool finishLevel();
    void leaveWon(std::vector<model::LootContainer> loot);
    void leaveLost();
    void goToDungeonChoice();

    const Context& context_;
    const Views& views_;
    BattlePause& pause_;
    bool leaving_ = false;
};

}  // namespace battle
