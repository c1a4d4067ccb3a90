#include "screens/backpack/instruction_arrow.h"

#include "kit/game_ui.h"
#include "model/backpack/advisor.h"
#include "model/backpack/item_actions.h"
#include "screens/backpack/guides.h"

namespace backpack {
namespace {

constexpr Millis idleTime = 1000ms;

/// From the control's centre. At rotation 0 the arrow points down.
struct Placement {
    double rotation;
    Vec2 offset;
};

constexpr Placement upperRight{45, {20, -20}};
constexpr Placement upperLeft{-45, {-20, -20}};
constexpr Placement lowerRight{135, {20, 20}};
constexpr Placement lowerLeft{-135, {-20, 20}};

// Arrows come from the side on which the screen has room for them.
Placement placementOf(ItemSlot slot) {
    return (slot.place + 1) % model::slotsInRow == 0 ? upperLeft : upperRight;
}

Placement placementOf(LootDrop counter) {
    return counter == LootDrop::string || counter == LootDrop::rock ? lowerLeft : upperRight;
}

Placement placementOf(Raider raider) {
    return raider == Raider::blue ? Placement{-135, {-35, 20}} : Placement{135, {35, 20}};
}

Placement placementOf(GearCategory category) {
    return raiderOf(category) == Raider::blue ? lowerLeft : lowerRight;
}

Placement placementOf(model::FusionSlot) {
    return upperRight;
}

Placement placementOf(DescriptorAction action) {
    switch (action) {
        case DescriptorAction::equipItem:
        case DescriptorAction::craftItem:
            return {45, {50, -20}};
        case DescriptorAction::sellItem:
        case DescriptorAction::fusionItem:
            return {-45, {-65, -20}};
        case DescriptorAction::buyItem:
            return {-135, {-35, 20}};
        case DescriptorAction::fuseItems:
            return {45, {20, -10}};
        default:
            return upperLeft;
    }
}

}  // namespace

void InstructionArrow::scheduleInstructionArrow() {
    timer_.cancel();
    if (view_.ui.playerInfo.tutorials.isDone(model::Tutorial::inventoryInstructionArrow)) {
        timer_ = view_.scope.after(idleTime, [this] { runInstructionAdvisor(); });
    }
}

void InstructionArrow::removeInstructionArrow() {
    timer_.cancel();
    arrow_.remove();
}

void InstructionArrow::runInstructionAdvisor() {
    const GameUi& ui = view_.ui;
    if (!isAdvisorActive(ui.playerInfo)) {
        return;
    }
    removeInstructionArrow();
    // Gear bought from the store may have arrived in the quiet second, and needs its icon to be pointed at.
    view_.refresh();
    if (const std::optional<BackpackControl> control = nextInstruction(ui.playerInfo, view_.selection, ui.tuning)) {
        pointInstructionArrow(*control);
    } else if (!allSetShown_) {
        offerGuide();
    }
}

void InstructionArrow::pointInstructionArrow(const BackpackControl& control) {
    // Inside the control, so that it scrolls with it, and so the control has to come in front of its neighbours. The
    // arrow bobs over the corner where a slot shows its gear level or count, which stays readable in front of it.
    Group& target = *view_.controls.find(control)->parent();
    target.toFront();
    target.parent()->toFront();
    const Placement placement = std::visit([](auto kind) { return placementOf(kind); }, control);
    arrow_ = buildTutorialArrow(
        view_.ui, target,
        {.position = placement.offset, .rotation = placement.rotation, .arrowRotation = 180, .staysBehindTexts = true});
}

void InstructionArrow::offerGuide() {
    if (const std::optional<bool> ready = isReadyForNextDungeon(view_.ui.playerInfo)) {
        allSetShown_ = true;
        *ready ? guides_.instructionAllSet() : guides_.showLowGearLevel();
    }
}

}  // namespace backpack
