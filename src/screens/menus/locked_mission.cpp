#include "screens/menus/locked_mission.h"

#include "model/inventory_counters.h"
#include "screens/menus/board_rows.h"
#include "screens/menus/level_entry.h"
#include "screens/menus/offers.h"

namespace menus {
namespace {

using namespace kit;

/// Below the place of a second row, which centres the panel in the list.
constexpr double panelDrop = 59;
constexpr Millis tickTime = 1000ms;

model::Seconds tollTimeLeft(const GameUi& ui) {
    return ui.playerInfo.tollTime - ui.now();
}

}  // namespace

bool isTollWaitOver(const GameUi& ui) {
    return tollTimeLeft(ui) < 0s;
}

LockedMission::LockedMission(MenuScreen& screen, BoardList& list, const model::LevelId& mission, Hooks hooks)
    : screen_(screen),
      ui_(screen.ui),
      mission_(mission),
      hooks_(std::move(hooks)),
      row_(list.addRow(restingY(ui_, 1, dungeonRowPitch) + panelDrop)),
      panel_(row_->add<LockedMissionPanel>(ui_, *model::findDungeon(ui_.playerInfo, mission.type, mission.dungeon))),
      button_(row_->add<MissionButton>(ui_, model::findLevel(ui_.playerInfo, mission)->staminaCost,
                                       [this] { onMissionButtonPress(); })) {
    button_->button->setScrollView(list);
    if (isTollWaitOver(ui_)) {
        showMissionReady();
    } else {
        startTollCountdown();
    }
}

void LockedMission::startTollCountdown() {
    const model::Seconds timeLeft = tollTimeLeft(ui_);
    if (timeLeft > 0s) {
        ui_.notification.schedule(timeLeft);
    }
    panel_->showTimeLeft(timeLeft);
    // The screen holds it: the panel goes at the start of an unlock, and the countdown stops only at its end.
    countdown_ = screen_.scope().every(tickTime, [this] { tickTollCountdown(); });
}

void LockedMission::tickTollCountdown() {
    panel_->showTimeLeft(tollTimeLeft(ui_));
    if (isTollWaitOver(ui_)) {
        countdown_.cancel();
        ui_.sound.play(Fx::revive01);
        showMissionReady();
    }
}

void LockedMission::showMissionReady() {
    ui_.notification.cancelStaminaReminder();
    panel_->showReady();
    button_->showReady();
}

void LockedMission::onMissionButtonPress() {
    const model::PlayerInfo& player = ui_.playerInfo;
    const auto refusal =
        model::checkDungeonRequirementsForEntry(player, *model::findLevel(player, mission_), ui_.tuning, ui_.log);

    // A button that says "Play" never charges, even if the clock has been set back since.
    if (countdown_.isPending() && !isTollWaitOver(ui_)) {
        if (player.inventory.platinum >= ui_.tuning.purchasedItemsVars.tollSkipPrice) {
            unlockAllMissions();
        } else {
            showLacksPlatinumOffer(screen_);
        }
    } else if (refusal == model::EntryRefusal::lowStamina) {
        showLowStaminaOffer(screen_, LowStaminaLesson::leftPending);
    } else {
        // No other refusal stops a mission, since the player could not go round it.
        screen_.disable();
        enterLevel(ui_, mission_);
    }
}

void LockedMission::unlockAllMissions() {
    isUnlocking_ = true;
    transitionPopUp(ui_, PopupMove::out, panel_, [this] { panel_.remove(); });
    payment_ = row_->scope().after(button_->spendPrice(), [this] {
        countdown_.cancel();
        hooks_.onPaid();
        transitionPopUp(ui_, PopupMove::out, button_, [this] { chargeAndClear(); });
    });
}

void LockedMission::chargeAndClear() {
    button_.remove();
    model::PlayerInfo& player = ui_.playerInfo;
    ui_.notification.cancelStaminaReminder();
    model::removeItemFromInventory(player, model::LootDrop::platinum, ui_.tuning.purchasedItemsVars.tollSkipPrice,
                                   ui_.log);

    model::DungeonEntry& entry = *model::findDungeon(player, mission_.type, mission_.dungeon);
    for (model::DungeonLevel& level : entry.levels) {
        level.status = model::ProgressStatus::clear;
    }
    // Or it would stay the first unfinished toll dungeon for good, and hide all that follow.
    entry.dungeon.status = model::ProgressStatus::clear;

    ui_.savePlayerInfo();
    screen_.statusBar().updatePlayerInfoBar();
    ui_.logAnalytics(model::event::TollPaid{
        {.type = mission_.type, .dungeon = entry.availableAtDungonLevel, .level = mission_.level}});
}

}  // namespace menus
