/*
 * Sets up one level and links its parts: the model's state feeds the context, the context feeds
 * the views, and the controllers work on both. Once shown, a frame callback updates the meters,
 * then the waves and the lessons. A visit to the shop hides the scene without ending it, so
 * showing and hiding both ask the continue offer first.
 */
#include "screens/battle/battle_scene.h"

#include "engine/scheduler.h"
#include "model/battle/level_result.h"

namespace battle {
namespace {

// Runs while the members are being initialised, so the attempt is recorded and saved before the
// state is built from the player's info.
model::BattleState enterLevel(kit::GameUi& ui, const model::LevelId& id) {
    model::recordAttempt(ui.playerInfo, id);
    ui.log.line("Entering {} dungeon {}, level {}, at list position {}, try {}", model::nameOf(id.type), id.dungeon,
                id.level, id.dungeonIndex, model::findLevel(ui.playerInfo, id)->tries);
    ui.savePlayerInfo();
    return {ui.playerInfo, id, ui.tuning, ui.random, ui.log};
}

}  // namespace

// The members are built in the order of their declaration, and later ones hold references to
// earlier ones; moving a declaration can hand out a reference to something not yet built.
BattleScene::BattleScene(kit::GameUi& gameUi, const kit::BattleParams& params)
    : Screen(gameUi),
      state_(enterLevel(ui, params.dungeonLevelToLoad)),
      context_{ui, state_, BoardGeometry(ui.screen), scope(), view(), overlay(), params.dungeonTypeLoaded},
      views_(context_),
      board_(context_, views_),
      pause_(context_, views_, board_),
      lessons_(context_, views_, board_, pause_),
      levelEnd_(context_, views_, pause_),
      continueOffer_(context_, views_, pause_, levelEnd_),
      waves_(context_, views_, pause_, lessons_, [this](auto loot) { levelEnd_.win(std::move(loot)); }) {}

void BattleScene::willShow() {
    showMemoryText();
}

void BattleScene::didShow() {
    ui.sound.playMusic(kit::Music::battleMusic);
    ui.removePreviousScene();
    // Leaves early so that the waves and the frame callback are not started a second time.
    if (continueOffer_.isShopping()) {
        continueOffer_.comeBackToGame();
        return;
    }
    waves_.runMonsterWaves();
    lessons_.showLevelTutorial();
    scope().onFrame([this] {
        // Only the meters stop with the clock; the waves and lessons are updated during a pause
        // too.
        if (!pause_.isClockPaused()) {
            updateMeters();
        }
        waves_.updateWaves();
        lessons_.update();
    });
}

void BattleScene::willHide() {
    if (!continueOffer_.isShopping()) {
        ui.scheduler.cancelAllTransitions();
    }
}

void BattleScene::updateMeters() {
    const model::MeterUpdate update = model::updateMeters(state_);
    for (const Raider raider : model::allOf<Raider>) {
        views_.hud->portrait(raider).show(update.raiders[raider]);
    }
    // Slots count from 1, the list from 0.
    for (int slot = 1; slot <= std::ssize(update.monsters); ++slot) {
        if (const model::MeterChange& change = update.monsters[slot - 1]; change.healthMoved) {
            views_.wave->showHealth(slot, change.fromFull);
        }
    }
    // A fallen party takes precedence over the revive lesson in the same frame.
    if (state_.battleStats.isPartyDown()) {
        continueOffer_.partyHasFallen();
    } else if (update.showReviveLesson) {
        lessons_.show(model::Lesson::revive);
    }
}

}  // namespace battle
