// Selling and buying on the right panel, with the coins that fly to show it.
#pragma once

#include "model/backpack/trade.h"
#include "screens/backpack/backpack_view.h"

namespace backpack {

class CounterPanel;
class Guides;

/// Both act on the currency or material in the right panel, one unit a tap.
class Trader {
public:
    Trader(BackpackView& view, Guides& guides) : view_(view), guides_(guides) {}

    void sellItem();
    void buyItem();

private:
    /// False when the player cannot pay.
    bool trade(const model::Trade& terms);
    /// Platinum turns into a stream of coins, which the shown gold counts up with.
    void streamGold(int coins, Vec2 from, Vec2 to);
    void showMaterialSale(int coins);
    void showMaterialPurchase(const model::Trade& terms);
    [[nodiscard]] CounterPanel& panel() const;
    [[nodiscard]] Vec2 panelIcon() const;

    BackpackView& view_;
    Guides& guides_;
};

}  // namespace backpack
