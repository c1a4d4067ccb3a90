// Four buttons that lead to the game's pages on the social networks and in the app store.
#pragma once

#include <vector>

#include "kit/main_menu_button.h"
#include "screens/menus/menu_screen.h"

namespace menus {

class SocialScreen : public MenuScreen {
public:
    explicit SocialScreen(kit::GameUi& context);

private:
    void onDidShow() override { enable(); }
    void setControlsEnabled(bool enabled) override;

    std::vector<engine::Ref<kit::MainMenuButton>> buttons_;
};

}  // namespace menus
