// The large wooden button of the main menu, which several other screens and popups use too.
#pragma once

#include "kit/art_catalogue.h"
#include "kit/label.h"
#include "kit/press_button.h"
#include "kit/scene_params.h"

namespace kit {

struct MainMenuButtonSpec {
    ImageId icon;
    std::string text;
    Vec2 position;
    /// From the button's centre.
    Vec2 iconPosition{0, -15};
    double iconScale = 1;
    Color textColor = colors::greyText;
    /// Opened with `Change::mainMenu`.
    std::optional<Destination> sceneToLoad;
    /// Runs when there is no scene to load.
    Action acceptFunction;
};

class MainMenuButton : public Group {
public:
    MainMenuButton(Group& parent, GameUi& ui, const MainMenuButtonSpec& spec);

    void setEnabled(bool enabled) { mainMenuButton->setEnabled(enabled); }

    Ref<Image> onObject;
    Ref<Image> offObject;
    Ref<Image> icon;
    Ref<Label> text;
    Ref<PressButton> mainMenuButton;
};

Ref<MainMenuButton> buildMainMenuButton(GameUi& ui, Group& parent, const MainMenuButtonSpec& spec);

}  // namespace kit
