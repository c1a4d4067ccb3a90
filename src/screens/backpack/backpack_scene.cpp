/*
 * Drives the backpack from its entrance to its exit and turns each tap into a call on the part
 * responsible for it. A tap arrives from the view's controls at onTap(), which picks the onTapOf()
 * overload for the kind of control and then lets the tutorials advance. The parts share one view,
 * and with it one selection and one lock. Input first opens in didShow() and closes again in
 * willHide(), and each change of the lock also schedules or removes the instruction arrow.
 */
#include "screens/backpack/backpack_scene.h"

#include "engine/scheduler.h"
#include "model/catalogue/catalogues.h"

namespace backpack {
namespace {

constexpr Millis crestFadeInTime = 2000ms;
constexpr Millis crestFadeOutTime = 500ms;

}  // namespace

// The tap callback reaches members that are built after `view_`. The view starts disabled, and
// this scene first releases the lock in didShow().
BackpackScene::BackpackScene(GameUi& context, const kit::BackpackParams& params)
    : Screen(context),
      fromMainMenu_(params.fromMainMenu),
      dueTutorial_(prepareTutorial(ui.playerInfo, params.notEnoughSpace, ui.catalogues.gear, ui.tuning)),
      view_(
          ui, *this, [this](const BackpackControl& control) { onTap(control); },
          [this](bool enabled) { onLockChanged(enabled); }) {}

void BackpackScene::willShow() {
    showMemoryText();
    scope().transitionFrom(view_.background.crest, {.alpha = 0, .time = crestFadeInTime, .easing = Ease::outExpo});
}

// The lock is released last, so the tutorial or the reminder is set up before taps can arrive and
// before onLockChanged() schedules the instruction arrow. A due tutorial takes precedence over the
// reminder.
void BackpackScene::didShow() {
    ui.removePreviousScene();
    if (dueTutorial_) {
        tutorials_.start(*dueTutorial_);
    } else if (fromMainMenu_ && isArrowReminderDue(ui.playerInfo)) {
        guides_.showCancelInstructionArrow();
    }
    view_.lock.release();
}

void BackpackScene::willHide() {
    view_.lock.hold();
    view_.topButtons->removeKeyHandler();
    view_.effects.remove();
    ui.logAnalytics(model::event::PlayerInventory{ui.playerInfo.inventory});
    // Must come before the crest's fade below, which would otherwise be cancelled with the rest.
    ui.scheduler.cancelAllTransitions();
    scope().transition(view_.background.crest, {.alpha = 0, .time = crestFadeOutTime, .easing = Ease::outExpo});
}

std::optional<Vec2> BackpackScene::locate(const BackpackControl& control) const {
    const Ref<kit::PressButton> button = view_.controls.find(control);
    // The parent is the control's visual, so a button inside a hidden one counts as absent. While
    // the view is locked every control is disabled, and the answer is unset for all of them.
    if (!button || !button->isEnabled() || !button->parent()->isShown()) {
        return std::nullopt;
    }
    return button->localToContent();
}

void BackpackScene::onLockChanged(bool enabled) {
    if (enabled) {
        instructionArrow_.scheduleInstructionArrow();
    } else {
        instructionArrow_.removeInstructionArrow();
    }
}

// The handler runs before the tutorials advance, so they see the inventory and the selection as
// the tap left them.
void BackpackScene::onTap(const BackpackControl& control) {
    std::visit([this](auto kind) { onTapOf(kind); }, control);
    // A craft tells the tutorials itself, when its item appears.
    if (control != BackpackControl(DescriptorAction::craftItem)) {
        tutorials_.advance();
    }
}

void BackpackScene::onTapOf(ItemSlot slot) {
    // A place past the last item is an empty slot: with 5 items, places 0 to 4 hold something and
    // a tap on place 5 ends fusion and clears the selection.
    if (slot.place >= ui.playerInfo.inventory.items.size()) {
        fusion_.leaveFusionMode();
        selector_.clear();
    } else if (selection().fusionActive) {
        fusion_.onItemTap(slot.place);
    } else {
        selector_.onInventoryTap(slot);
        tutorials_.onInventoryTap();
    }
}

void BackpackScene::onTapOf(LootDrop counter) {
    if (selection().fusionActive) {
        // In fusion mode the tap only ends the mode; opening the counter or unpacking a recipe
        // takes another tap.
        fusion_.leaveFusionMode();
    } else if (counter == LootDrop::recipe && !ui.playerInfo.inventory.recipes.empty()) {
        // The new item is opened as a tap on it would.
        if (items_.unpackRecipe()) {
            tutorials_.onInventoryTap();
        }
    } else {
        selector_.onInventoryTap(counter);
        tutorials_.onInventoryTap();
    }
}

void BackpackScene::onTapOf(Raider raider) {
    fusion_.leaveFusionMode();
    // With a filter on, a tap on any raider switches it off, even if it is a different raider:
    // after filtering by one, tapping another shows everything, and a further tap sets the new
    // filter.
    selector_.filterByRaider(selection().filter ? std::nullopt : std::optional(raider));
}

void BackpackScene::onTapOf(GearCategory category) {
    if (selection().fusionActive) {
        fusion_.leaveFusionMode();
        selector_.openWorn(category);
    } else {
        selector_.onInventoryTap(category);
        tutorials_.onInventoryTap();
    }
}

void BackpackScene::onTapOf(model::FusionSlot slot) {
    fusion_.removeFromFusionSlots(slot.slot);
}

void BackpackScene::onTapOf(DescriptorAction action) {
    switch (action) {
        case DescriptorAction::equipItem:
            return items_.equipItem();
        case DescriptorAction::craftItem:
            return items_.craftItem();
        case DescriptorAction::trashItem:
            return items_.trashItem();
        case DescriptorAction::sellItem:
            return trader_.sellItem();
        case DescriptorAction::buyItem:
            return trader_.buyItem();
        case DescriptorAction::fusionItem:
            return fusion_.toggle();
        case DescriptorAction::fuseItems:
            return fusion_.fuseItems();
        case DescriptorAction::equippedItem:
            fusion_.leaveFusionMode();
            return selector_.filterByRaider(std::nullopt);
        case DescriptorAction::closeLeft:
            return selector_.closeLeft();
        case DescriptorAction::closeRight:
            fusion_.leaveFusionMode();
            return selector_.closeRight();
        case DescriptorAction::openTakenOff:
            // Opens the last item in the list: place 7 when there are 8.
            return selector_.openItem(ui.playerInfo.inventory.items.size() - 1);
    }
}

}  // namespace backpack
