// The offer to revive a fallen party for platinum, with its detour through the shop.
#pragma once

#include "screens/battle/level_end.h"

namespace battle {

class ContinueOffer {
public:
    ContinueOffer(const Context& context, const Views& views, BattlePause& pause, LevelEnd& levelEnd);

    /// Holds the battle and, after a moment, makes the offer.
    void partyHasFallen();

    /// From the choice to buy platinum until the return: the battle stays alive beneath the shop.
    bool isShopping() const { return shopping_; }
    /// Continues without asking again if there is platinum now, and else loses the level.
    void comeBackToGame();

private:
    void offerContinue();
    void offerPlatinum();
    bool canPay() const;
    void payAndContinue();
    void loseLevel();

    const Context& context_;
    const Views& views_;
    BattlePause& pause_;
    LevelEnd& levelEnd_;
    bool shopping_ = false;
};

}  // namespace battle
