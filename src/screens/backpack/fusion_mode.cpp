/*
 * Runs fusion from the tap that opens the panel to the redrawn weapon. The state lives in the
 * selection shared with the view: whether the mode is on, and the backpack places that are
 * slotted, in the order of the panel's icons. A change to that list is followed by a refresh and a
 * new preview on the weapon's panel. The fuse itself changes the model at once and then plays out
 * in timed steps, with the lock held until the last of them.
 */
#include "screens/backpack/fusion_mode.h"

#include <algorithm>

#include "kit/effects.h"
#include "kit/game_ui.h"
#include "model/backpack/fusion.h"
#include "model/backpack/item_actions.h"
#include "screens/backpack/fusion_panel.h"
#include "screens/backpack/guides.h"
#include "screens/backpack/item_panel.h"

namespace backpack {
namespace {

using kit::Fx;

constexpr Millis unslotTime = 200ms;
constexpr double unslottedScale = 0.2;
constexpr Vec2 flashPosition{0, -20};

}  // namespace

void FusionMode::toggle() {
    const GameUi& ui = view_.ui;
    const auto usable = [&](const InventoryItem& item) { return canBeFused(item, ui.tuning); };
    if (selection_.fusionActive) {
        leaveFusionMode();
    } else if (!view_.teachingFusion && ui.playerInfo.tutorials.isPending(model::Tutorial::inventoryFusion1)) {
        guides_.noFusionYet();
    } else if (std::ranges::none_of(ui.playerInfo.inventory.items, usable)) {
        guides_.showNoFusionItems();
    } else {
        enterFusionMode();
    }
}

void FusionMode::enterFusionMode() {
    // Copied before the panel opens, so that the item that was open can go straight into the first
    // slot whatever happens to the selection.
    const std::optional<std::size_t> open = selection_.item;
    selector_.openFusionPanel();
    if (open && canBeFused(view_.ui.playerInfo.inventory.items.at(*open), view_.ui.tuning)) {
        addToFusionSlots(*open);
    }
}

void FusionMode::leaveFusionMode() {
    if (selection_.fusionActive) {
        // The panel closes first because the preview reads the slotted places and should see them
        // as closeLeft() leaves them.
        selector_.closeLeft();
        updateFusionPreview();
    }
}

void FusionMode::onItemTap(std::size_t place) {
    const auto slot = std::ranges::find(selection_.slotted, place);
    if (slot == selection_.slotted.end()) {
        addToFusionSlots(place);
    } else {
        // The list holds backpack places, but removal wants the slot. With places 7, 2 and 9
        // slotted, a tap on place 2 removes slot 1.
        removeFromFusionSlots(static_cast<std::size_t>(slot - selection_.slotted.begin()));
    }
}

void FusionMode::addToFusionSlots(std::size_t place) {
    const InventoryItem& item = view_.ui.playerInfo.inventory.items.at(place);
    if (!canBeFused(item, view_.ui.tuning) || selection_.slotted.size() == model::fusionSlotCount) {
        refuse();
        return;
    }
    selection_.slotted.push_back(place);
    fusionPanel().springIn(item);
    view_.ui.sound.play(Fx::touchWobble01);
    view_.refresh();
    updateFusionPreview();
}

void FusionMode::removeFromFusionSlots(std::size_t slot) {
    selection_.slotted.erase(selection_.slotted.begin() + static_cast<std::ptrdiff_t>(slot));
    view_.refresh();
    // Until the icon has faded, the panel still has one icon more than the list has places. The
    // lock keeps taps away while slot numbers and places disagree.
    view_.lock.hold();
    view_.ui.sound.play(Fx::itemSlideDown01);
    const auto closeGap = [this] {
        fusionPanel().showSlotted(selection_.slotted);
        // The preview asks for its own hold before the one taken for the fade is released.
        updateFusionPreview();
        view_.lock.release();
    };
    view_.scope.transition(fusionPanel().icons().at(slot),
                           {.scale = unslottedScale, .alpha = 0, .time = unslotTime, .onComplete = closeGap});
}

void FusionMode::updateFusionPreview() {
    const GameUi& ui = view_.ui;
    const int experience = addFusionExperience(weapon().experience, selection_.slotted, ui.playerInfo, ui.tuning);
    // In front, so that its sparks fall over the other panel.
    weaponPanel().toFront();
    view_.lock.holdFor(weaponPanel().fusionButtonGroup->preview(weapon(), experience));
}

void FusionMode::refuse() {
    view_.ui.sound.play(Fx::touchFail01);
    view_.lock.enableButtons();
}

void FusionMode::fuseItems() {
    if (selection_.slotted.empty()) {
        refuse();
        return;
    }
    GameUi& ui = view_.ui;
    // The places refer to the inventory as it was before the fuse. They are kept here for the
    // icons, while the selection is emptied before the items change.
    const model::ItemPlaces consumed = std::exchange(selection_.slotted, {});
    const bool gainedLevel = model::fuseItems(ui.playerInfo, weapon().character, consumed, ui.tuning);
    // From here on leaveFusionMode() does nothing, so it cannot close the panel in the middle of
    // the animation.
    selection_.fusionActive = false;

    view_.lock.hold();
    ui.sound.play(gainedLevel ? Fx::fusion01 : Fx::revive01);
    particleCollapse(ui, *weaponPanel().fusionButtonGroup);
    for (std::size_t slot = 0; slot < consumed.size(); ++slot) {
        // The grid keeps its old icons until rebuildItemIcons(), so the old places still find the
        // right ones.
        view_.shrinkAway(view_.grid.itemIcon(consumed[slot]));
        view_.shrinkAway(fusionPanel().icons().at(slot));
    }
    // Items before the lowest consumed place have not moved, so the rebuild starts there: at 2 for
    // places 7, 2 and 9. The minimum needs a non-empty list, which the check at the top ensures.
    view_.scope.after(BackpackView::shrinkTime, [this, first = std::ranges::min(consumed)] {
        view_.grid.rebuildItemIcons(first);
        view_.refresh();
        view_.shrinkAway(fusionPanel());
    });
    // The second shrink time is for the panel, which starts to shrink after the first.
    view_.scope.after(2 * BackpackView::shrinkTime, [this, gainedLevel] { finishFuse(gainedLevel); });
}

void FusionMode::finishFuse(bool gainedLevel) {
    selector_.closeLeft();
    view_.saveOutsideTutorial();

    Millis smokeTime = 0ms;
    if (gainedLevel) {
        Group& button = *weaponPanel().fusionButtonGroup;
        particleFlash(view_.ui, button, {.positionXY = flashPosition});
        smokeTime = particleSmokePlume(view_.ui, button);
    }
    // Without a new level the wait is zero. Otherwise the panel is redrawn after the smoke, which
    // is attached to its button. The release here ends the hold taken in fuseItems().
    view_.scope.after(smokeTime, [this] {
        weaponPanel().showWeapon(weapon());
        view_.lock.release();
    });
}

const InventoryItem& FusionMode::weapon() const {
    // Needs a worn category in the selection, so the weapon may be asked for only while one is
    // chosen.
    return wornItem(view_.ui.playerInfo, selection_.worn.value());
}

FusionPanel& FusionMode::fusionPanel() const {
    return *view_.descriptors.panel<FusionPanel>(Side::left);
}

ItemPanel& FusionMode::weaponPanel() const {
    return *view_.descriptors.panel<ItemPanel>(Side::right);
}

}  // namespace backpack
