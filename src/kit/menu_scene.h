// The base of the menu screens: it wears the shared frame and takes it through the scene's phases.
#pragma once

#include "kit/menu_background.h"
#include "kit/screen.h"
#include "kit/status_bar.h"
#include "kit/top_menu_buttons.h"

namespace kit {

struct MenuSceneOptions {
    std::string title;
    double titleSize = 60;
    TopMenuOptions topButtons;
    /// Leaves the scene that opened this one alive beneath it.
    bool keepsPreviousScene = false;
};

/// A screen's constructor finds the frame in `view()` and adds its content in front. Each hook runs after the
/// frame's own step of that phase.
class MenuScene : public Screen {
public:
    MenuScene(GameUi& context, const MenuSceneOptions& options);

    /// Behind the status bar and the top buttons; the banner is its last child.
    Group& backgroundImageGroup() const { return *background_; }
    Image& crest() const { return *crest_; }
    MenuBanner& banner() const { return *banner_; }
    StatusBar& statusBar() const { return *statusBar_; }
    TopMenuButtons& topButtons() const { return *topButtons_; }

    void willShow() final;
    void didShow() final;
    void willHide() final;

protected:
    virtual void onWillShow() {}
    /// The previous scene has been removed by now.
    virtual void onDidShow() {}
    /// The top buttons have been switched off by now.
    virtual void onWillHide() {}

private:
    Ref<Group> background_;
    Ref<Image> crest_;
    Ref<MenuBanner> banner_;
    Ref<StatusBar> statusBar_;
    Ref<TopMenuButtons> topButtons_;
    bool keepsPreviousScene_;
    Task crestFade_;
};

/// The frame and nothing else: the pattern for a new menu screen.
class BaseMenuNothing : public MenuScene {
public:
    explicit BaseMenuNothing(GameUi& context)
        : MenuScene(context, {.title = context.texts["mainMenu"], .topButtons = {.back = scenes::mainMenu}}) {}
};

}  // namespace kit
