// The left panel after an equip: a counter that rolls the party's gear level from its old to its new total.
#pragma once

#include "kit/item_card.h"
#include "screens/backpack/controls.h"

namespace backpack {

class GearLevelPanel : public kit::Card {
public:
    GearLevelPanel(Group& parent, GameUi& ui, Controls& controls, int total, int delta);

    /// From the panel's building until its counter stands still.
    [[nodiscard]] static Millis tickerTime(int delta);

private:
    void addTicker(int total, int delta, double width);
};

}  // namespace backpack
