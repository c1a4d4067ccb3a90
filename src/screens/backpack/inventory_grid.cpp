/*
 * Lays out the scrolling grid and keeps its icons in step with the player's items. The constructor
 * builds the fixed parts once and leaves the item slots to rebuildItemIcons, which replaces them
 * from a given place on and notes how many hold an item. refreshItemTints compares that number
 * with the record, so newly arrived gear gets its icon before anything is tinted. The position
 * queries turn places in the layout into points for effects that fly to or from a slot.
 */
#include "screens/backpack/inventory_grid.h"

#include "kit/game_ui.h"
#include "screens/backpack/grid_layout.h"

namespace backpack {
namespace {

constexpr double contentInset = 8;
/// To the lower edge of the 10 by 10 mark that ends the scrolling, 16 below the last row.
constexpr double bottomMargin = 16 + 5;
// Two rows of slots and the gap between them, which is why its centre lies half a pitch below the
// first row.
constexpr Vec2 backdropSize{grid::barWidth, 2 * slotSize.y + grid::gap};
constexpr double backdropY = grid::firstRowY + grid::pitch.y / 2;
constexpr Color backdropTint = Color::grey(0.4);
constexpr kit::ImageOptions unusableMark{.alpha = 0.4, .tint = Color::grey(0.1)};
/// Scrolled farther than this, the currencies are out of sight.
constexpr double currenciesHiddenOffset = 110;
constexpr double coinHeightAboveGrid = 17;
constexpr Millis shrinkScrollTime = 300ms;

}  // namespace

InventoryGrid::InventoryGrid(GameUi& ui, Group& parent, Controls& controls, const Box& scrollArea)
    : ui_(ui), controls_(controls), scrollArea_(scrollArea) {
    scrollView_ = parent.add<engine::ScrollView>(
        engine::ScrollViewOptions{.size = scrollArea.size(), .scrollBar = ui.art.sheet("menus", "scrollBar")});
    scrollView_->setPosition(scrollArea.centre());
    engine::Mask& mask = scrollView_->mask.emplace(ui.art.mask("menus", "scrollViewMask"));
    // Stretches the mask from its own size to the scroll area: a mask 100 wide over an area 300
    // wide gets a scale of 3.
    mask.scale = {scrollArea.width() / mask.size.x, scrollArea.height() / mask.size.y};
    content_ = scrollView_->content().addGroup({scrollArea.width() / 2, contentInset});

    buildSlotPanel(ui, *content_, {.size = backdropSize, .position = {0, backdropY}, .tint = backdropTint});
    // Drawn in the order of the loot sheet, whatever their places.
    for (const LootDrop counter : base::allOf<LootDrop>) {
        if (model::isCounter(counter)) {
            counters_[counter] = content_->add<CounterSlot>(ui, counter);
            counters_[counter]->setPosition(grid::placeInGrid(grid::positionOf(counter)));
            controls.add(*counters_[counter], counter, slotSize, {.scrollView = scrollView_});
        }
    }
    filterBar_ = content_->add<FilterBar>(ui, controls, scrollView_);
    // No slot exists yet, so this builds them all.
    rebuildItemIcons();
}

void InventoryGrid::rebuildItemIcons(std::size_t from) {
    const model::PlayerInfo& player = ui_.playerInfo;
    // During a visit the grid never loses slots, even when the items that called for them are gone.
    const std::size_t slotCount = std::max(itemSlots_.size(), static_cast<std::size_t>(itemSlotCount(player)));
    // Slots go from the end down to `from`, and the loop below builds as many again. With 20 slots
    // and `from` at 5, places 19 to 5 are replaced while 0 to 4 keep their icons, so the items
    // before `from` must not have moved.
    for (; itemSlots_.size() > from; itemSlots_.pop_back()) {
        itemSlots_.back().remove();
    }
    const std::vector<InventoryItem>& items = player.inventory.items;
    itemCount_ = items.size();
    while (itemSlots_.size() < slotCount) {
        // A place beyond the items gets an empty slot, marked unusable once it passes the player's
        // allowance. With 3 items and 10 inventory slots, places 3 to 9 are usable and 10 onwards
        // are not.
        const ItemSlot slot{itemSlots_.size()};
        const Ref<Group> icon = slot.place < items.size()
                                    ? Ref<Group>(content_->add<GridIcon>(ui_, items[slot.place]))
                                    : buildEmptySlot(std::ssize(itemSlots_) < player.inventorySlots());
        icon->setPosition(grid::placeInGrid(slot));
        controls_.add(*icon, slot, slotSize, {.scrollView = scrollView_});
        itemSlots_.push_back(icon);
    }

    // The counters come first in the layout, so the last slot's index includes them: 5 counters
    // and 20 item slots would make it 24.
    const double lastRowY = grid::placeInGrid(grid::counters.size() + itemSlots_.size() - 1).y;
    scrollView_->setScrollHeight(contentInset + lastRowY + slotSize.y / 2 + bottomMargin + contentInset);
    if (scrollView_->offset() > scrollView_->maxOffset()) {
        scrollView_->scrollTo(scrollView_->maxOffset(), shrinkScrollTime);
    }
}

Ref<Group> InventoryGrid::buildEmptySlot(bool usable) {
    Ref<Group> slot = content_->addGroup();
    buildImageObject(ui_, *slot, {"inventory", "inventorySlot"}, {.tint = colors::inventorySlotFillColor});
    if (!usable) {
        buildImageObject(ui_, *slot, kit::imageOf(LootDrop::none), unusableMark)->filter = engine::Filter::greyscale();
    }
    return slot;
}

void InventoryGrid::refreshItemTints(const BackpackSelection& selection) {
    const model::PlayerInfo& player = ui_.playerInfo;
    // This notices only added items, and expects them behind the ones that already have icons.
    // After a removal or a reordering the caller has to rebuild first.
    if (itemCount_ < player.inventory.items.size()) {
        // A paid purchase may be delivered at any moment.
        rebuildItemIcons(itemCount_);
    }
    const auto show = [&](GridIcon& icon, const InventoryItem& item, bool selected) {
        icon.selectedIndicator->isVisible = selected;
        icon.showTint(tintOf(item, selection, player, ui_.tuning), isBestGearLevel(item, player));
    };
    // Runs over the items, not the slots, because an empty slot is a plain group and no GridIcon.
    for (std::size_t place = 0; place < player.inventory.items.size(); ++place) {
        show(itemIcon(place), player.inventory.items[place], selection.item == place || selection.isSlotted(place));
    }
    for (const GearCategory category : base::allOf<GearCategory>) {
        show(filterBar_->wornIcon(category), wornItem(player, category), selection.worn == category);
    }
    for (const LootDrop counter : grid::counters) {
        counters_[counter]->selectedIndicator->isVisible = selection.counter == counter;
    }
}

Vec2 InventoryGrid::restingPosition(LootDrop counter) const {
    return scrollArea_.topLeft() + content_->position() + counters_[counter]->position();
}

Vec2 InventoryGrid::restingPosition(ItemSlot slot) const {
    return scrollArea_.topLeft() + content_->position() + grid::placeInGrid(slot);
}

Vec2 InventoryGrid::coinPosition(LootDrop counter) const {
    // At an offset of exactly 110 the slot itself is still used. Beyond that, coins of either kind
    // meet in the gold counter's column, 17 above the grid's upper edge.
    if (scrollView_->offset() > currenciesHiddenOffset) {
        return {restingPosition(LootDrop::gold).x, scrollArea_.top - coinHeightAboveGrid};
    }
    return counters_[counter]->localToContent();
}

}  // namespace backpack
