// What taps on the grid open and close, and the raider filter: the one place that changes the panels.
#pragma once

#include "screens/backpack/backpack_view.h"

namespace backpack {

/// Every change keeps `selection` and the panels in step, and locks the screen until its slide has ended.
class Selector {
public:
    explicit Selector(BackpackView& view) : view_(view), selection_(view.selection) {}

    /// Each opens its subject, or closes it if it is open, and keeps the other side fitting.
    void onInventoryTap(ItemSlot slot);
    void onInventoryTap(GearCategory category);
    void onInventoryTap(LootDrop counter);

    void openItem(std::size_t place);
    /// Opens an item with the one worn in its slot beside it, and the filter on their raider.
    void compareWithWorn(std::size_t place);
    void openWorn(GearCategory category, Entrance entrance = Entrance::slide);
    void openFusionPanel();
    void openGearLevelPanel(int delta);
    void closeLeft();
    void closeRight();
    /// Empties both sides without a sound or a wait.
    void clear();

    void filterByRaider(std::optional<Raider> raider);

private:
    void openCounter(LootDrop counter);
    /// Forgets what the side shows, ahead of a new panel there.
    void vacate(Side side);
    void slidIn();
    [[nodiscard]] std::optional<GearCategory> categoryOnLeft() const;

    BackpackView& view_;
    BackpackSelection& selection_;
};

}  // namespace backpack
