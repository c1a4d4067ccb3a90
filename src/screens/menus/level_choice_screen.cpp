/*
 * Builds one row for each level of the chosen dungeon and takes a tap through the entry check to a
 * refusal, a confirmation or the battle. The constructor settles whether a new player is guided
 * and locks the screen at once; the pointing itself waits until the screen has been shown.
 */
#include "screens/menus/level_choice_screen.h"

#include "screens/menus/board_rows.h"
#include "screens/menus/guidance.h"
#include "screens/menus/level_entry.h"
#include "screens/menus/refusals.h"

namespace menus {
namespace {

using namespace kit;
using model::DungeonKind;

constexpr double titleSize = 60;
constexpr Millis guideDelay = 1000ms;
/// Just after the confirmation has closed.
constexpr Millis repeatDelay = 233ms;

// A reference into the player's record, so costs recomputed through it are the ones enterLevel
// later charges.
model::DungeonEntry& dungeonOf(GameUi& ui, const LevelChoiceParams& params) {
    return *model::findDungeon(ui.playerInfo, params.dungeonTypeLoaded, params.dungeonLevelsToLoad);
}

}  // namespace

LevelChoiceScreen::LevelChoiceScreen(GameUi& context, const LevelChoiceParams& params)
    : MenuScreen(
          context,
          {.title = dungeonOf(context, params).dungeon.name,
           .titleSize = context.nh(titleSize),
           .topButtons = {.back = Destination(scenes::dungeonMenuA, {.dungeonsToLoad = params.dungeonTypeLoaded})}}),
      list_(view().add<BoardList>(ui)) {
    model::DungeonEntry& entry = dungeonOf(ui, params);
    // Comes before the rows are built, so that they are given levels with the current costs.
    if (params.dungeonTypeLoaded == DungeonKind::special) {
        recomputeSpecialStaminaCosts(entry, ui.playerInfo.gearLevel, ui.tuning);
    }
    for (const model::DungeonLevel& level : entry.levels) {
        // The row keeps a copy of the id, and the level is looked up afresh at the tap.
        buildLevelRow(ui, *list_, level, [this, id = level.id] { onLevelRowTap(id); });
    }
    slideInRows(*list_, 0ms);

    guidedRow_ = guidedLevelRow(ui.playerInfo.tutorials, list_->rowCount());
    if (guidedRow_) {
        setTutorialLock();
    }
}

void LevelChoiceScreen::onDidShow() {
    if (guidedRow_) {
        scope().after(guideDelay, [this] { guideToRow(*list_, *guidedRow_); });
    }
}

void LevelChoiceScreen::onLevelRowTap(const model::LevelId& id) {
    const model::DungeonLevel& level = *model::findLevel(ui.playerInfo, id);
    // The refusal is tested first, so a cleared level that can't be entered never asks for
    // confirmation. Only normal dungeons ask before a repeat.
    if (const auto refusal = model::checkDungeonRequirementsForEntry(ui.playerInfo, level, ui.tuning, ui.log)) {
        showRefusal(*this, *list_, *refusal);
    } else if (id.type == DungeonKind::normal && level.status == model::ProgressStatus::clear) {
        confirmRepeat(id);
    } else {
        enterLevel(ui, id);
    }
}

void LevelChoiceScreen::confirmRepeat(const model::LevelId& id) {
    // Cancelling enables the screen again. Accepting doesn't, so it stays disabled through the
    // short delay before the level is entered.
    openPopup({.popupToBuild = "dungeonRepeat1",
               .style = PopupStyle::tutorialTall,
               .titleSize = 40,
               .acceptButton = "go",
               .acceptFunction = [this, id] { scope().after(repeatDelay, [this, id] { enterLevel(ui, id); }); },
               .hasCancelButton = true,
               .cancelFunction = enabler()});
}

}  // namespace menus
