// A pending toll dungeon on the dungeon choice screen: wait for its next mission and play it, or pay to skip them all.
#pragma once

#include "screens/menus/locked_mission_panel.h"
#include "screens/menus/menu_screen.h"

namespace menus {

/// The wait's very last second still counts as waiting.
[[nodiscard]] bool isTollWaitOver(const kit::GameUi& ui);

class LockedMission {
public:
    struct Hooks {
        /// The last coin has gone; the record changes a moment later.
        kit::Action onPaid;
    };

    /// Builds the panel as the only row of `list`, and starts the countdown unless the wait is over.
    LockedMission(MenuScreen& screen, kit::BoardList& list, const model::LevelId& mission, Hooks hooks);

    /// Once paid for, the button stays off until it has gone.
    void setEnabled(bool enabled) { button_->button->setEnabled(enabled && !isUnlocking_); }
    /// For a screen that is left while the coins still go: nothing is charged and nothing unlocked.
    void abandonUnlock() { payment_.cancel(); }

private:
    void startTollCountdown();
    void tickTollCountdown();
    void showMissionReady();
    void onMissionButtonPress();
    void unlockAllMissions();
    void chargeAndClear();

    MenuScreen& screen_;
    kit::GameUi& ui_;
    model::LevelId mission_;
    Hooks hooks_;
    engine::Ref<engine::Group> row_;
    engine::Ref<LockedMissionPanel> panel_;
    engine::Ref<MissionButton> button_;
    engine::Task countdown_;
    engine::Task payment_;
    bool isUnlocking_ = false;
};

}  // namespace menus
