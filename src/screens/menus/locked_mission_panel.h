// The look of a locked mission: its three missions, the countdown, and the one large button.
#pragma once

#include "kit/element_icon.h"
#include "kit/popup_notice.h"
#include "model/dungeon.h"

namespace menus {

/// Offers "Unlock All" for platinum until `showReady` makes it offer to play.
class MissionButton : public kit::OneWordButton {
public:
    MissionButton(engine::Group& parent, kit::GameUi& ui, int staminaCost, kit::Action onPress);

    void showReady();
    /// Shrinks the price away coin by coin, and returns how long that takes.
    engine::Millis spendPrice();

private:
    kit::GameUi& ui_;
    engine::Ref<kit::ElementIcon> price_;
    engine::Ref<engine::Node> goNow_;
    engine::Ref<engine::Node> divider_;
    engine::Ref<kit::Label> staminaText_;
};

/// Starts out counting down.
class LockedMissionPanel : public kit::PopupNotice {
public:
    LockedMissionPanel(engine::Group& parent, kit::GameUi& ui, const model::DungeonEntry& entry);

    void showTimeLeft(model::Seconds timeLeft);
    void showReady();

private:
    void buildMission(int number, bool isWon);

    kit::GameUi& ui_;
    engine::Ref<kit::Label> countdown_;
    engine::Ref<kit::Label> notice_;
};

}  // namespace menus
