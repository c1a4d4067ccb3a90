// The BACK and MENU buttons at the top of a menu screen, and the back key of Android and WinPhone.
#pragma once

#include "engine/input.h"
#include "kit/press_button.h"
#include "kit/scene_params.h"

namespace kit {

struct TopMenuOptions {
    /// Where BACK and the back key lead. Without it the screen has neither.
    std::optional<Destination> back;
    Change backChange = Change::topButtonsBack;
    /// For a screen without BACK: the back key closes the app.
    bool backKeyExits = false;
    bool hasMenuButton = false;
};

/// They start enabled.
class TopMenuButtons : public Group {
public:
    TopMenuButtons(Group& parent, GameUi& ui, TopMenuOptions options);

    /// Both buttons and the key; a disabled back key is swallowed.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Ends the back key for good, as the screen is left.
    void removeKeyHandler();

    /// Unset where the screen has none.
    Ref<Group> previousMenuButton;
    Ref<Group> backToMainMenuButton;

private:
    Ref<Group> addButton(std::string_view textKey, int frame, double side, Action action);
    void goBack();
    bool onKeyEvent(const engine::KeyEvent& event);

    GameUi& ui_;
    TopMenuOptions options_;
    std::vector<Ref<PressButton>> buttons_;
    Task keyHandler_;
    bool enabled_ = true;
};

Ref<TopMenuButtons> createTopMenuButtons(GameUi& ui, Group& parent, TopMenuOptions options);

}  // namespace kit
