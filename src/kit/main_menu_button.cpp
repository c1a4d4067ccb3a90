/*
 * Assembles a button from two pictures of its states, an icon and a caption, then hands the
 * pictures to a press button that handles the input. The off picture has to exist before the
 * caption and the press button, as its width centres the caption and its size becomes the
 * pressable area.
 */
#include "kit/main_menu_button.h"

#include "kit/game_ui.h"
#include "kit/images.h"

namespace kit {
namespace {

constexpr Vec2 labelPosition{0, 41};
constexpr double labelSize = 28;

}  // namespace

MainMenuButton::MainMenuButton(Group& parent, GameUi& ui, const MainMenuButtonSpec& spec) : Group(parent) {
    setPosition(spec.position);
    onObject = buildImageObject(ui, *this, {"menus", "mainButton", 2});
    offObject = buildImageObject(ui, *this, {"menus", "mainButton", 1});
    icon = buildImageObject(ui, *this, spec.icon, {.position = spec.iconPosition, .scale = spec.iconScale});
    text = textWithEffects(ui, *this,
                           {.text = spec.text,
                            .position = labelPosition,
                            .fontSize = labelSize,
                            .color = spec.textColor,
                            .width = offObject->width,
                            .align = Align::center});

    Action action = spec.acceptFunction;
    // A scene to load replaces `acceptFunction`, which then does not run. The destination is
    // copied into the action, because the action outlives the spec, while `ui` is held by
    // reference and must outlive the button.
    if (spec.sceneToLoad) {
        action = [&ui, destination = *spec.sceneToLoad] { ui.gotoScene(destination, ui.change(Change::mainMenu)); };
    }
    mainMenuButton = makeButton(ui, *this,
                                {.action = std::move(action),
                                 .size = offObject->size(),
                                 .position = Vec2{},
                                 .on = onObject,
                                 .off = offObject,
                                 .sound = woodSound});
}

Ref<MainMenuButton> buildMainMenuButton(GameUi& ui, Group& parent, const MainMenuButtonSpec& spec) {
    return parent.add<MainMenuButton>(ui, spec);
}

}  // namespace kit
