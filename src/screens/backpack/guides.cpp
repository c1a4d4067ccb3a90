/*
 * Puts up the screen's popups, from plain notices to guides with buttons that lead to other
 * scenes. They all pass through show(), which ties a popup to the view's lock and places it on the
 * overlay. Pictures and extra buttons are then added to the notice of the popup it returns. Ways
 * out of the screen take a hold of their own on the lock and leave it in place, so that nothing
 * can be tapped between the popup's closing and the change of scene.
 */
#include "screens/backpack/guides.h"

#include "kit/game_ui.h"
#include "kit/main_menu_button.h"

namespace backpack {
namespace {

using kit::PopupStyle;

constexpr Millis popupZoomTime = 200ms;
constexpr kit::ImageOptions fusionIcon{.position = {0, 36}, .scale = 0.9};
constexpr double noFusionItemsWidth = 200;
constexpr double lacksIngredientsTitleSize = 40;

constexpr double reminderTitleSize = 55;
constexpr kit::ImageOptions reminderSettingsIcon{.position = {-55, 36}, .scale = 0.55};
constexpr kit::ImageOptions reminderOffIcon{.position = {0, 36}, .scale = 0.65};
/// The arrow's head fills the top half of its picture, so the picture stands lower to line the head up with the icons.
constexpr kit::ImageOptions reminderArrow{.position = {50, 45}};

constexpr double guideTitleSize = 45;
constexpr Vec2 dungeonButtonPosition{0, 70};
constexpr Vec2 dungeonIconPosition{2, -17};
constexpr Vec2 specialButtonPosition{-50, 110};
constexpr Vec2 chestButtonPosition{54, 110};
constexpr double chestScale = 0.7;

/// A guide opens unasked, perhaps under a finger that is already on its way down.
void enableAfterZoom(const Ref<kit::PressButton>& button) {
    button->setEnabled(false);
    // The timer runs in the button's own scope and captures a plain reference, so the button's
    // scope does not hold a Ref to the button itself.
    button->scope().after(popupZoomTime, [&pressed = *button] { pressed.setEnabled(true); });
}

}  // namespace

Ref<kit::Popup> Guides::show(kit::PopupOptions options) {
    // These replace any lock callbacks that the caller set. They have to stay a pair, since the
    // popup's hold is ended by its release.
    options.disableButtons = [this] { view_.lock.hold(); };
    options.enableButtons = [this] { view_.lock.release(); };
    return buildTutorialPopup(ui_, view_.overlay, std::move(options));
}

void Guides::offerShop(std::string stem, kit::ShopList list) {
    const auto openItemShop = [this, list] {
        // The popup gives up its hold as it closes, so this one keeps the screen locked until the
        // shop opens.
        view_.lock.hold();
        // Waits on the view's scope, not the popup's, so the change of scene does not depend on
        // how long the popup lives.
        view_.scope.after(popupZoomTime, [this, list] {
            ui_.gotoScene(kit::scenes::itemStore, kit::Change::back, {.itemsToLoad = list});
        });
    };
    show({.popupToBuild = std::move(stem),
          .style = PopupStyle::bigBut,
          .acceptFunction = openItemShop,
          .hasCancelButton = true});
}

void Guides::changeGold() {
    show({.popupToBuild = "changeGold", .style = PopupStyle::bigBut});
}

void Guides::showLacksIngredients() {
    show({.popupToBuild = "showLacksIngredients1",
          .style = PopupStyle::tutorialShort,
          .titleSize = lacksIngredientsTitleSize});
}

void Guides::showNoFusionItems() {
    showFusionNotice({.popupToBuild = "fusionNoItems2", .width = noFusionItemsWidth});
}

void Guides::showFusionNotice(kit::PopupOptions options) {
    // Set here for all fusion notices, over any style in the options, as the icon's place is fixed
    // to suit this layout.
    options.style = PopupStyle::tutorialShort;
    buildImageObject(ui_, *show(std::move(options))->notice, imageOf(SmallIcon::fusion), fusionIcon);
}

void Guides::showCancelInstructionArrow() {
    Group& notice = *show({.popupToBuild = "instructionArrow1", .titleSize = reminderTitleSize})->notice;
    // From left to right at x = -55, 0 and 50: the settings icon, the icon for off, and the arrow.
    buildImageObject(ui_, notice, {"menus", "settingsIcon"}, reminderSettingsIcon);
    buildImageObject(ui_, notice, kit::imageOf(LootDrop::none), reminderOffIcon);
    buildImageObject(ui_, notice, {"global", "arrow"}, reminderArrow);
}

Ref<kit::Popup> Guides::showGuide(std::string stem, PopupStyle style) {
    return show({.popupToBuild = std::move(stem),
                 .style = style,
                 .titleSize = guideTitleSize,
                 .accept = kit::AcceptKind::none,
                 .hasCancelButton = true});
}

void Guides::instructionAllSet() {
    const Ref<kit::Popup> popup = showGuide("instructionAllSet1", PopupStyle::tutorial);
    const Ref<kit::MainMenuButton> button =
        buildMainMenuButton(ui_, *popup->notice,
                            {.icon = {"menus", "dungeonIcon"},
                             .text = ui_.texts["dungeon"],
                             .position = dungeonButtonPosition,
                             .iconPosition = dungeonIconPosition,
                             .acceptFunction = leaveFor(popup, kit::scenes::dungeonMenuA)});
    // The guard goes on the press button inside the menu button, which is the part that takes the
    // tap.
    enableAfterZoom(button->mainMenuButton);
}

void Guides::showLowGearLevel() {
    const Ref<kit::Popup> popup = showGuide("instructionLowGear1", PopupStyle::tutorialTall);
    // Makes a picture into a button that closes this popup and goes to the destination. Both
    // buttons share the popup, and each gets its own delayed start.
    const auto addButton = [&](Vec2 position, const kit::ImageId& picture, double scale, kit::Destination destination) {
        const Ref<Group> button = popup->notice->addGroup(position);
        buildImageObject(ui_, *button, picture, {.scale = scale});
        enableAfterZoom(makeButton(ui_, *button, {.action = leaveFor(popup, std::move(destination))}));
    };

    // A player who has never been to the special dungeons is shown the way there from the normal list.
    const kit::DungeonChoiceParams special =
        ui_.playerInfo.tutorials.isPending(model::Tutorial::specialDungeonGuide)
            ? kit::DungeonChoiceParams{.specialDungeonGuide = true}
            : kit::DungeonChoiceParams{.dungeonsToLoad = model::DungeonKind::special};
    // Both cases open the same menu scene; the parameters chosen above decide whether it guides
    // the player or loads the special list at once.
    addButton(specialButtonPosition, {"dungeonMenu", "dungeonType_icon", 3}, 1, {kit::scenes::dungeonMenuA, special});
    addButton(chestButtonPosition, {"global", "chests", 2}, chestScale,
              {kit::scenes::itemStore, {.itemsToLoad = kit::ShopList::items}});
}

Action Guides::leaveFor(const Ref<kit::Popup>& popup, kit::Destination destination) {
    // Returns the action without running it. It keeps a Ref to the popup and its own copy of the
    // destination, because both are needed at the tap, long after the guide's function has
    // returned.
    return [this, popup, destination = std::move(destination)] {
        // Held before the popup starts to close, because closing ends the popup's own hold. The
        // scene changes once the popup is gone.
        view_.lock.hold();
        popup->closeThen([this, destination] { ui_.gotoScene(destination, ui_.change(kit::Change::back)); });
    };
}

}  // namespace backpack
