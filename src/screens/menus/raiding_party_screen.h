// The three raiders side by side, with what they wear.
#pragma once

#include "screens/menus/menu_screen.h"

namespace menus {

class RaidingPartyScreen : public MenuScreen {
public:
    explicit RaidingPartyScreen(kit::GameUi& context);

private:
    void onDidShow() override;
    void showRaiderBasics();
};

}  // namespace menus
