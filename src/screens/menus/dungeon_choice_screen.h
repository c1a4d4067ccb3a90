// The list of normal or special dungeons to pick from, or the locked mission that stands in their way.
#pragma once

#include "screens/menus/dungeon_type_toggle.h"
#include "screens/menus/dungeon_window.h"
#include "screens/menus/locked_mission.h"
#include "screens/menus/menu_screen.h"

namespace menus {

class DungeonChoiceScreen : public MenuScreen {
public:
    DungeonChoiceScreen(kit::GameUi& context, const kit::DungeonChoiceParams& params);

private:
    void onDidShow() override;
    void onWillHide() override;
    void setControlsEnabled(bool enabled) override;

    /// Slides the cached lists on, and saves, if the player has caught up with them.
    ShownDungeons refreshDungeonCache();
    void buildList(model::DungeonKind kind, ShownRange range);
    void buildLockedMission(const model::LevelId& mission);

    void setMode(model::DungeonKind kind);
    void showDungeonList(model::DungeonKind kind);
    void showOnly(model::DungeonKind kind);

    void onTypeTogglePress();
    void swingBanner(kit::Action whileAway);
    void swapBoardLists(model::DungeonKind outgoing, model::DungeonKind incoming);
    void onModeSwitched();

    void guideToSpecialDungeons();
    void showSpecialDungeonBasics();
    void showSpecialDungeonsNotice();

    bool specialDungeonGuide_;
    /// Which list has the screen; `toll` is the locked mission.
    model::DungeonKind mode_ = model::DungeonKind::normal;
    /// The toll list is unset unless a locked mission is pending.
    model::EnumMap<model::DungeonKind, engine::Ref<kit::BoardList>> lists_;
    engine::Ref<DungeonTypeToggle> toggle_;
    std::optional<LockedMission> lockedMission_;
    std::optional<std::size_t> guidedRow_;
};

}  // namespace menus
