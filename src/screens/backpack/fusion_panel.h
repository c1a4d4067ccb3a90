// The left panel of fusion mode: four slots for the items to consume, and GO.
#pragma once

#include "screens/backpack/controls.h"
#include "screens/backpack/slots.h"

namespace backpack {

class FusionPanel : public kit::Card {
public:
    FusionPanel(Group& parent, GameUi& ui, Controls& controls);

    /// Puts the item in the first free slot, with a wobble.
    void springIn(const InventoryItem& item);
    /// Shows these backpack items, from the first slot on.
    void showSlotted(const model::ItemPlaces& places);

    /// Slot by slot, without gaps.
    const std::vector<Ref<GridIcon>>& icons() const { return icons_; }

private:
    void addIcon(const InventoryItem& item);

    Controls& controls_;
    std::vector<Ref<GridIcon>> icons_;
};

}  // namespace backpack
