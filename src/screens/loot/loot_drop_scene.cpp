/*
 * Rolls the loot, books it to the player and saves, and then lets the opening sequence play out
 * what is already decided. When the sequence ends, finishLootDrop builds the end panel and hands
 * it to the lesson that may be due. Lessons live in the overlay, which is emptied as the screen
 * leaves.
 */
#include "screens/loot/loot_drop_scene.h"

#include "engine/scheduler.h"
#include "model/progress.h"
#include "model/starter_pack.h"
#include "screens/loot/bursts.h"
#include "screens/loot/loot_tutorials.h"
#include "screens/loot/opening_sequence.h"

namespace loot {
namespace {

constexpr double titleSize = 65;
constexpr double openingPointLift = 40;

}  // namespace

LootDropScene::LootDropScene(GameUi& context, const kit::LootDropParams& params)
    : MenuScene(context, {.title = context.texts["lootDrop"], .titleSize = titleSize}),
      params_(params),
      lootCenterXY_(kit::contentCentre - Vec2{0, ui.nh(openingPointLift)}) {
    crest().alpha = 0;
    buildBursts(ui, backgroundImageGroup(), lootCenterXY_);
    banner().toFront();
}

void LootDropScene::onWillShow() {
    loot_ = rollLoot(params_.loot, ui.tuning, ui.random);
    // Has to follow the roll, as it books loot_, and precede the sequence, which just shows it.
    awardLoot();
    view().add<OpeningSequence>(ui, overlay(), loot_, lootCenterXY_, [this] { finishLootDrop(); });
}

void LootDropScene::onDidShow() {
    ui.sound.playMusic(kit::Music::introMusic);
    ui.notification.checkForStaminaReminder();
}

void LootDropScene::onWillHide() {
    // The store's button works beneath a lesson, which must not stay behind or come late.
    overlay().scope().cancelAll();
    overlay().removeChildren();
    // The rays and arrows stand still while the screen leaves.
    ui.scheduler.cancelAllTransitions();
}

void LootDropScene::awardLoot() {
    model::PlayerInfo& player = ui.playerInfo;
    model::awardLoot(player, params_.levelId, loot_);
    const model::LevelId& won = params_.levelId;
    // The win is logged only if the level was just cleared; a missing count of tries is sent as 0.
    if (won.justCleared) {
        ui.logAnalytics(winEvent(player, won, *won.justCleared, won.tries.value_or(0)));
    }
    // Set before the save, so that the waiting time is stored along with the loot.
    setTollWaitTime(player, params_.levelId, ui.now(), ui.tuning, ui.log);
    ui.savePlayerInfo();
}

void LootDropScene::finishLootDrop() {
    // Refreshed here and not at the award, so the bar doesn't give the loot away before the
    // containers are opened.
    statusBar().updatePlayerInfoBar();
    const EndPanel::Options options{
        .dungeonTypeLoaded = params_.dungeonTypeLoaded,
        .recipeFound = holdsRecipe(loot_),
        .offersStarterPack = offerStarterPackIfDue(ui.playerInfo, params_.levelId, ui.now(), ui.tuning)};
    teachWayOn(ui, overlay(), *view().add<EndPanel>(ui, options));
}

}  // namespace loot
