// Fusion mode: picking the items to consume, the preview on the weapon's panel, and the fuse itself.
#pragma once

#include "screens/backpack/selector.h"

namespace backpack {

class FusionPanel;
class Guides;
class ItemPanel;

class FusionMode {
public:
    FusionMode(BackpackView& view, Selector& selector, Guides& guides)
        : view_(view), selection_(view.selection), selector_(selector), guides_(guides) {}

    /// The fusion button: enters or leaves the mode, or says why there is nothing to fuse.
    void toggle();
    /// Does nothing outside the mode.
    void leaveFusionMode();

    /// Slots a backpack item, or takes it out again.
    void onItemTap(std::size_t place);
    void removeFromFusionSlots(std::size_t slot);

    /// GO.
    void fuseItems();

private:
    void enterFusionMode();
    void addToFusionSlots(std::size_t place);
    void updateFusionPreview();
    void refuse();
    void finishFuse(bool gainedLevel);

    [[nodiscard]] const InventoryItem& weapon() const;
    [[nodiscard]] FusionPanel& fusionPanel() const;
    [[nodiscard]] ItemPanel& weaponPanel() const;

    BackpackView& view_;
    BackpackSelection& selection_;
    Selector& selector_;
    Guides& guides_;
};

}  // namespace backpack
