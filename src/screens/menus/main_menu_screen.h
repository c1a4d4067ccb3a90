// The hub of the game: six large buttons, and the lessons that point a new player at the right one.
#pragma once

#include <vector>

#include "kit/main_menu_button.h"
#include "screens/menus/lessons.h"

namespace menus {

class MainMenuScreen : public MenuScreen {
public:
    MainMenuScreen(kit::GameUi& context, const kit::MainMenuParams& params);

private:
    struct Target;

    void onDidShow() override;
    void setControlsEnabled(bool enabled) override;

    /// Once the popup has closed, an arrow stands over the target, which is then the only button that works.
    void showMainMenuLesson(LessonPopup popup, const Target& target);
    void showDungeonLesson(const std::string& popupKey);
    void showBackpackLesson(const std::string& popupKey, const Decoration& decoration);
    void showRateUsPopup();

    bool forwardToBackpack_;
    std::vector<engine::Ref<kit::MainMenuButton>> buttons_;
};

}  // namespace menus
