// Volumes, switches and credits. Changes take effect at once, and are saved as the screen is left.
#pragma once

#include "screens/menus/menu_screen.h"

namespace menus {

class SettingsScreen : public MenuScreen {
public:
    explicit SettingsScreen(kit::GameUi& context);

private:
    void onWillShow() override;
    void onWillHide() override;
    /// The sliders and switches always work.
    void setControlsEnabled(bool enabled) override;

    engine::Group& addPlankRow();
    void addBackpackArrowRow();
    void addGameServicesRow();
    void addCreditsRow();
    void showCredits();

    engine::Ref<kit::BoardList> list_;
    engine::Ref<kit::OneWordButton> credits_;
};

}  // namespace menus
