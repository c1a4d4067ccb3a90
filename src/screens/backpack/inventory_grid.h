// The scrolling lower half of the backpack: the filter bar, the counters and the item slots.
#pragma once

#include "screens/backpack/filter_bar.h"

namespace backpack {

class InventoryGrid {
public:
    InventoryGrid(GameUi& ui, Group& parent, Controls& controls, const Box& scrollArea);

    /// Builds the item slots anew from this place on, after the items have moved.
    void rebuildItemIcons(std::size_t from = 0);

    /// Marks and tints the icons, which must match the record's items.
    void refreshItemTints(const BackpackSelection& selection);

    /// Where a slot lies on the screen while the grid is at its top.
    [[nodiscard]] Vec2 restingPosition(LootDrop counter) const;
    [[nodiscard]] Vec2 restingPosition(ItemSlot slot) const;
    /// Where coins fly to or from: the slot as it is now, or the grid's upper edge if it is scrolled out of sight.
    [[nodiscard]] Vec2 coinPosition(LootDrop counter) const;

    engine::ScrollView& scrollView() const { return *scrollView_; }
    FilterBar& filterBar() const { return *filterBar_; }
    CounterSlot& counterSlot(LootDrop counter) const { return *counters_[counter]; }
    GridIcon& itemIcon(std::size_t place) const { return *itemSlots_.at(place).as<GridIcon>(); }

private:
    Ref<Group> buildEmptySlot(bool usable);

    GameUi& ui_;
    Controls& controls_;
    Box scrollArea_;
    Ref<engine::ScrollView> scrollView_;
    /// Has the origin of the grid's layout.
    Ref<Group> content_;
    base::EnumMap<LootDrop, Ref<CounterSlot>> counters_;
    Ref<FilterBar> filterBar_;
    std::vector<Ref<Group>> itemSlots_;
    /// How many of those slots hold an item.
    std::size_t itemCount_ = 0;
};

}  // namespace backpack
