// What the menu screens share: one switch for all their controls, and the tutorial lock that overrides it.
#pragma once

#include "kit/board_list.h"
#include "kit/menu_scene.h"
#include "kit/popup.h"

namespace menus {

class MenuScreen : public kit::MenuScene {
public:
    using MenuScene::MenuScene;
    using MenuScene::ui;

    /// Switch the top buttons and every control. Under the tutorial lock they reach only the guided control.
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    [[nodiscard]] kit::Action enabler();

    /// Switches everything off until the lock is released.
    void setTutorialLock();
    /// Enables nothing by itself.
    void releaseTutorialLock();
    /// Under the lock: makes this the one control that works, or with an unset handle none.
    void guideTo(const engine::Ref<kit::PressButton>& control);
    /// The same for a row, counted from 0, which also gets an arrow.
    void guideToRow(const kit::BoardList& list, std::size_t index);

    /// Disables the screen as it opens. The options say whether and when it is enabled again.
    engine::Ref<kit::Popup> openPopup(kit::PopupOptions options);

protected:
    /// All but the top buttons.
    virtual void setControlsEnabled(bool /*enabled*/) {}
    void onWillHide() override;

    /// Disables the screen, scrolls the list back to its top over `scrollTime` and cranks its rows up into place.
    /// `onArrived` runs before the screen is enabled again.
    void slideInRows(kit::BoardList& list, engine::Millis scrollTime, kit::Action onArrived = {});

private:
    void setEnabled(bool enabled);

    bool tutorialLock_ = false;
    engine::Ref<kit::PressButton> guided_;
};

/// How long a list waits before its first row rises.
inline constexpr engine::Millis slideLeadIn = 500ms;

/// Where row `index`, counted from 0, rests in its list.
[[nodiscard]] double restingY(const kit::GameUi& ui, std::size_t index, double pitch);

}  // namespace menus
