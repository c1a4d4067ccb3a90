/*
 * Takes a battle from its last moment to the next scene in two stages, each guarded against a
 * second run. win() and lose() pass through endLevel(), which uses Hold::levelOver as its mark,
 * and then put up the victory popup or the defeat banner. A button, or the timer after a defeat,
 * calls leaveWon() or leaveLost(), which pass through finishLevel() and its leaving_ flag before
 * they change the scene.
 */
#include "screens/battle/level_end.h"

#include "kit/game_ui.h"
#include "kit/press_button.h"
#include "model/battle/level_result.h"
#include "model/loot_award.h"
#include "model/progress.h"
#include "screens/battle/end_banner.h"
#include "screens/battle/sounds.h"
#include "screens/battle/victory.h"

namespace battle {
namespace {

/// How long the defeat stays for a player who does not tap it away.
constexpr Millis defeatTime = 6000ms;
constexpr double pressedBannerScale = 1.02;
constexpr double pressedBadgeScale = 1.1;

// A container that is neither a chest nor a bag would make std::get throw, so a new kind needs a
// branch of its own.
void logLoot(const base::Log& log, const model::LootContainer& container) {
    if (const auto* chest = std::get_if<model::Chest>(&container)) {
        log.line("Loot: {} chest", model::nameOf(chest->tier));
    } else {
        log.line("Loot: bag of quality {}", std::get<model::LootBag>(container).quality);
    }
}

}  // namespace

LevelEnd::LevelEnd(const Context& context, const Views& views, BattlePause& pause)
    : context_(context), views_(views), pause_(pause) {}

void LevelEnd::win(std::vector<model::LootContainer> loot) {
    if (!endLevel()) {
        return;
    }
    // The popup's own button would close it; this one leaves it standing through the change of scene.
    const Ref<kit::OneWordButton> ok = showVictory(context_, views_, pause_.totalTime());
    ok->button.remove();
    // The button keeps the loot until it is pressed and hands leaveWon() a copy, which that method
    // is free to move from.
    kit::makeButton(
        context_.ui, *ok,
        {.action = [this, loot = std::move(loot)] { leaveWon(loot); }, .on = ok->on, .sound = kit::clicksSound});
}

void LevelEnd::lose() {
    if (!endLevel()) {
        return;
    }
    context_.ui.savePlayerInfo();
    showDefeat();
    context_.state.playerInfo.lastDungeonFailed = context_.state.currentLevel().id;
    // The timer and the two buttons of showDefeat() all lead to leaveLost(). Whichever comes first
    // changes the scene, and finishLevel() turns the others away.
    context_.scope.after(defeatTime, [this] { leaveLost(); });
}

bool LevelEnd::endLevel() {
    if (pause_.isHeld(Hold::levelOver)) {
        return false;
    }
    // Nothing in this class releases this hold, so it also serves as the record that the level has
    // ended. Lessons::update() reads it too and abandons its guided steps.
    pause_.pauseBattle(Hold::levelOver);
    if (const std::optional<model::event::WeaponStats> weaponStats = model::summariseWeaponStats(context_.state)) {
        context_.ui.logAnalytics(*weaponStats);
    }
    context_.ui.sound.stopMusic();
    return true;
}

void LevelEnd::showDefeat() {
    kit::GameUi& ui = context_.ui;
    views_.board->collapseBoard();
    views_.wave->fadeOutBarsAndReticle();
    views_.cover->turnIntoPlayButton();
    const Ref<EndBanner> banner = context_.view.add<EndBanner>(context_, EndBanner::Kind::lost);
    playAfter(ui, context_.scope, kit::Fx::gameLose03, EndBanner::bounceDelay);

    const auto addButton = [&](const Ref<Group>& visual, const Box& area, double pressedScale) {
        kit::makeButton(ui, context_.view,
                        {.action = [this] { leaveLost(); },
                         .visual = visual,
                         .size = area.size(),
                         .position = area.centre(),
                         .sound = kit::clicksSound,
                         .scaledUpButtonSize = pressedScale});
    };
    // The button is a child of the view, so the banner's bounds are converted to the coordinates
    // of its parent first.
    addButton(banner->foregroundGroup(), banner->toParent()(banner->restBounds()), pressedBannerScale);
    const Ref<Group>& badge = views_.cover->badge();
    addButton(badge, Box::around(badge->position(), badge->size()), pressedBadgeScale);
}

bool LevelEnd::finishLevel() {
    views_.board->silenceCollapse();
    kit::disableButtonsIn(context_.view);
    // std::exchange returns the old flag: the first call gets false and returns true, and later
    // calls return false. The two lines above run on each call.
    return !std::exchange(leaving_, true);
}

void LevelEnd::leaveWon(std::vector<model::LootContainer> loot) {
    if (!finishLevel()) {
        return;
    }
    kit::GameUi& ui = context_.ui;
    model::PlayerInfo& player = ui.playerInfo;
    // A reference into the battle state, so what is written to it below changes the level itself.
    model::LevelId& id = context_.state.currentLevel().id;
    for (const model::LootContainer& container : loot) {
        logLoot(ui.log, container);
    }
    const bool newlyCleared = model::setLevelStatus(player, id, model::ProgressStatus::clear);
    // Takes the count and resets it in one step. After 3 tries, tries is 3 and the level is back
    // at 0.
    const int tries = std::exchange(context_.state.currentLevel().tries, 0);

    // With loot, reporting the win and saving it are left to the screen that hands the loot out.
    if (!loot.empty()) {
        // Both are set before the scene change, as the id goes along with the loot.
        id.justCleared = newlyCleared;
        id.tries = tries;
        ui.gotoScene(kit::scenes::lootDropA, kit::Change::fromDungeon,
                     {.dungeonTypeLoaded = context_.dungeonTypeLoaded, .levelId = id, .loot = std::move(loot)});
        return;
    }
    ui.logAnalytics(model::winEvent(player, id, newlyCleared, tries));
    model::setTollWaitTime(player, id, ui.now(), ui.tuning, ui.log);
    // Saved after the new status and the toll wait have been set, so that the save includes them.
    ui.savePlayerInfo();
    goToDungeonChoice();
}

void LevelEnd::leaveLost() {
    if (finishLevel()) {
        context_.ui.sound.playMusic(kit::Music::introMusic);
        goToDungeonChoice();
    }
}

void LevelEnd::goToDungeonChoice() {
    context_.ui.gotoScene(kit::scenes::dungeonMenuA, kit::Change::fromDungeon,
                          {.dungeonsToLoad = context_.dungeonTypeLoaded});
}

}  // namespace battle
