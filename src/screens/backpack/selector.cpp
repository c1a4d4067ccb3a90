/*
 * Turns taps into a selection and into the two panels that show it: items, fusion and gear level
 * on the left, worn gear and counters on the right. The openers share one sequence: vacate clears
 * what was selected on that side, the new panel opens, the selection is set, and slidIn locks the
 * controls and refreshes the view. The refresh comes last because it draws from the selection.
 */
#include "screens/backpack/selector.h"

#include "kit/game_ui.h"
#include "model/backpack/item_actions.h"
#include "screens/backpack/counter_panel.h"
#include "screens/backpack/fusion_panel.h"
#include "screens/backpack/gear_level_panel.h"
#include "screens/backpack/item_panel.h"

namespace backpack {

void Selector::onInventoryTap(ItemSlot slot) {
    if (selection_.item == slot.place) {
        closeLeft();
    } else {
        compareWithWorn(slot.place);
    }
}

void Selector::onInventoryTap(GearCategory category) {
    if (selection_.worn == category) {
        closeRight();
        // Closing worn gear also closes the item compared with it, but a fusion or gear level
        // panel stays open.
        if (selection_.item) {
            closeLeft();
        }
        return;
    }
    openWorn(category);
    // The left side stays only if it shows an item of the tapped category. A fusion or gear level
    // panel has no category and therefore closes too.
    if (categoryOnLeft() != category && !view_.descriptors.isEmpty(Side::left)) {
        closeLeft();
    }
}

void Selector::onInventoryTap(LootDrop counter) {
    if (selection_.counter != counter) {
        openCounter(counter);
    } else if (const std::optional<GearCategory> category = categoryOnLeft()) {
        // A second tap on a counter goes back to the worn counterpart of the item on the left, if
        // there is one.
        openWorn(*category);
    } else {
        closeRight();
    }
}

void Selector::compareWithWorn(std::size_t place) {
    openItem(place);
    // openItem has just set the selected item, so there is a category to read.
    const GearCategory category = *categoryOnLeft();
    if (selection_.worn != category) {
        openWorn(category);
    }
    if (selection_.filter != raiderOf(category)) {
        filterByRaider(raiderOf(category));
    }
}

void Selector::openItem(std::size_t place) {
    vacate(Side::left);
    view_.descriptors.open<ItemPanel>(Side::left, Entrance::slide, view_.controls,
                                      view_.ui.playerInfo.inventory.items.at(place));
    selection_.item = place;
    slidIn();
}

void Selector::openWorn(GearCategory category, Entrance entrance) {
    const model::PlayerInfo& player = view_.ui.playerInfo;
    vacate(Side::right);
    const Ref<ItemPanel> panel =
        view_.descriptors.open<ItemPanel>(Side::right, entrance, view_.controls, wornItem(player, category));
    // While the first fusion lesson is still pending the button looks dimmed, except when that
    // lesson itself is running.
    if (panel->fusionButtonGroup && !view_.teachingFusion &&
        player.tutorials.isPending(model::Tutorial::inventoryFusion1)) {
        panel->fusionButtonGroup->dim();
    }
    selection_.worn = category;
    slidIn();
}

void Selector::openCounter(LootDrop counter) {
    vacate(Side::right);
    view_.descriptors.open<CounterPanel>(Side::right, Entrance::slide, view_.controls, counter);
    selection_.counter = counter;
    slidIn();
}

void Selector::openFusionPanel() {
    vacate(Side::left);
    view_.descriptors.open<FusionPanel>(Side::left, Entrance::slide, view_.controls);
    selection_.fusionActive = true;
    slidIn();
}

void Selector::openGearLevelPanel(int delta) {
    vacate(Side::left);
    view_.descriptors.open<GearLevelPanel>(Side::left, Entrance::slide, view_.controls, view_.ui.playerInfo.gearLevel,
                                           delta);
    // Nothing is selected for this panel, so the left side can be occupied while the selection is
    // empty. Code that asks whether a side is free has to ask the descriptors.
    slidIn();
}

void Selector::closeLeft() {
    vacate(Side::left);
    view_.descriptors.openEmpty(Side::left, Entrance::slide);
    slidIn();
}

void Selector::closeRight() {
    vacate(Side::right);
    view_.descriptors.openEmpty(Side::right, Entrance::slide);
    slidIn();
}

void Selector::clear() {
    for (const Side side : {Side::left, Side::right}) {
        if (!view_.descriptors.isEmpty(side)) {
            vacate(side);
            view_.descriptors.openEmpty(side, Entrance::slide);
        }
    }
    view_.refresh();
    // No hold is taken here, unlike in slidIn, so the controls come back at once unless something
    // else holds them.
    view_.lock.enableButtons();
}

void Selector::filterByRaider(std::optional<Raider> raider) {
    selection_.filter = raider;
    view_.grid.filterBar().slideIn(raider);
    const std::optional<GearCategory> left = categoryOnLeft();
    // With a raider, the left side closes only for an item that belongs to another raider. Without
    // one, both sides are emptied, whatever they show.
    if (raider ? left && raiderOf(*left) != raider : !view_.descriptors.isEmpty(Side::left)) {
        closeLeft();
    }
    if (!raider && !view_.descriptors.isEmpty(Side::right)) {
        closeRight();
    }
    view_.refresh();
    view_.ui.sound.inventorySlide();
    view_.lock.holdFor(FilterBar::slideTime);
}

// Clears only the selection. The caller must then open a panel, or an empty one, on the same side.
void Selector::vacate(Side side) {
    if (side == Side::right) {
        selection_.worn.reset();
        selection_.counter.reset();
        return;
    }
    selection_.item.reset();
    selection_.fusionActive = false;
    selection_.slotted.clear();
    // The label on the right belongs to the equip whose gear level the left side was showing, so
    // it leaves when the left side changes.
    if (const Ref<ItemPanel> right = view_.descriptors.panel<ItemPanel>(Side::right)) {
        right->dismissGearDirection();
    }
}

void Selector::slidIn() {
    view_.lock.holdFor(Descriptors::slideTime);
    view_.ui.sound.inventorySlide();
    view_.refresh();
}

std::optional<GearCategory> Selector::categoryOnLeft() const {
    if (!selection_.item) {
        return std::nullopt;
    }
    return categoryOf(view_.ui.playerInfo.inventory.items.at(*selection_.item));
}

}  // namespace backpack
