/*
 * Draws four empty slots once and lays item icons over them. The number of icons decides where the
 * next one goes and which slot its tap reports, so the icons must stay without gaps. Adding
 * therefore appends one icon, while a removal is shown by building all of them again from the
 * remaining places.
 */
#include "screens/backpack/fusion_panel.h"

#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "model/backpack/fusion.h"
#include "screens/backpack/dialogue_button.h"

namespace backpack {
namespace {

constexpr Vec2 headingPosition{0, -85};
constexpr kit::WindowOptions mat{.size = {154, 194}, .position = {0, 50}, .color = Color::grey(0.15)};
constexpr std::array<Vec2, model::fusionSlotCount> slotPositions{{{-37, -7}, {37, -7}, {-37, 67}, {37, 67}}};
constexpr Color slotTint = Color::grey(0.3);
constexpr Vec2 goPosition{0, 122};
constexpr Vec2 goSize{70, 35};
constexpr double goFontSize = 26;
constexpr double springDistance = 20;
constexpr Millis springTime = 400ms;

}  // namespace

FusionPanel::FusionPanel(Group& parent, GameUi& ui, Controls& controls) : Card(parent, ui), controls_(controls) {
    buildHeading(ui, *this, "itemFusion", headingPosition);
    buildDialogueWindow(ui, *this, mat);
    const Ref<kit::OneWordButton> go = buildOneWordButton(
        ui, *this, {.text = ui.texts["go"], .position = goPosition, .size = goSize, .fontSize = goFontSize});
    controls.add(*go, DescriptorAction::fuseItems, goSize, {.on = go->on});
    for (const Vec2 position : slotPositions) {
        buildDialogueWindow(ui, *this, {.size = slotSize, .position = position, .color = slotTint});
    }
}

void FusionPanel::springIn(const InventoryItem& item) {
    addIcon(item);
    const Vec2 offset = kit::findXYPointAroundCircle(ui_.random.between(1, 360), springDistance);
    // The icon already stands in its slot. The move starts 20 units away from there in a random
    // direction and springs back.
    scope().transitionFrom(icons_.back(),
                           {.position = offset, .delta = true, .time = springTime, .easing = Ease::outElastic});
}

void FusionPanel::showSlotted(const model::ItemPlaces& places) {
    // The list is emptied before any icon is added, so that addIcon() counts from slot 0 again.
    for (const Ref<GridIcon>& icon : std::exchange(icons_, {})) {
        icon.remove();
    }
    for (const std::size_t place : places) {
        addIcon(ui_.playerInfo.inventory.items.at(place));
    }
}

void FusionPanel::addIcon(const InventoryItem& item) {
    const Ref<GridIcon> icon = add<GridIcon>(ui_, item);
    // The count is read before the icon joins the list, so it equals the icon's index: the third
    // icon gets slot 2 at (-37, 67). A fifth would make at() throw; FusionMode refuses it
    // beforehand.
    icon->setPosition(slotPositions.at(icons_.size()));
    controls_.add(*icon, model::FusionSlot{icons_.size()}, slotSize);
    icons_.push_back(icon);
}

}  // namespace backpack
