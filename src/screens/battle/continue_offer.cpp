/*
 * Decides what becomes of a battle whose party is down. The fall puts a hold on the battle, and
 * after a delay a popup leads to payment, to a second popup that sells platinum, or to defeat.
 * Paying lifts the same hold, while defeat is passed on to LevelEnd. A trip to the shop returns
 * through comeBackToGame, which settles the matter without another popup.
 */
#include "screens/battle/continue_offer.h"

#include "kit/game_ui.h"
#include "kit/popup.h"
#include "model/inventory_counters.h"

namespace battle {
namespace {

constexpr Millis offerDelay = 1500ms;
/// Both give the popup time to close.
constexpr Millis declineDelay = 450ms;
constexpr Millis shopDelay = 500ms;

}  // namespace

ContinueOffer::ContinueOffer(const Context& context, const Views& views, BattlePause& pause, LevelEnd& levelEnd)
    : context_(context), views_(views), pause_(pause), levelEnd_(levelEnd) {}

void ContinueOffer::partyHasFallen() {
    pause_.pauseBattle(Hold::partyDown);
    context_.ui.sound.stopMusic();
    // Runs in the scene's scope, so the offer is dropped if the battle ends first.
    context_.scope.after(offerDelay, [this] { offerContinue(); });
}

void ContinueOffer::comeBackToGame() {
    shopping_ = false;
    if (canPay()) {
        payAndContinue();
    } else {
        // Goes straight to the end of the level, without the sound that loseLevel plays.
        levelEnd_.lose();
    }
}

void ContinueOffer::offerContinue() {
    context_.ui.sound.play(kit::Fx::gameLose01);
    // Whether there is platinum is checked when the player accepts, not when the popup is built.
    kit::buildTutorialPopup(context_.ui, context_.overlay,
                            {.popupToBuild = "revivalPopup1",
                             .style = kit::PopupStyle::spendPlatinum,
                             .accept = kit::AcceptKind::platinum,
                             .amount = context_.ui.tuning.purchasedItemsVars.continueGamePrice,
                             .acceptFunction = [this] { canPay() ? payAndContinue() : offerPlatinum(); },
                             .hasCancelButton = true,
                             .cancelFunction = [this] { context_.scope.after(declineDelay, [this] { loseLevel(); }); },
                             .slowTransition = true});
}

void ContinueOffer::offerPlatinum() {
    const auto goShopping = [this] {
        // Set before the delay, so that isShopping() already holds during the 500 ms before the
        // scene changes.
        shopping_ = true;
        context_.scope.after(shopDelay, [this] {
            context_.ui.gotoScene(kit::scenes::itemStore, kit::Change::fromDungeon,
                                  {.itemsToLoad = kit::ShopList::currency, .comeBackToGame = true});
        });
    };
    kit::buildTutorialPopup(context_.ui, context_.overlay,
                            {.popupToBuild = "buyOnePlatinum1",
                             .style = kit::PopupStyle::buyOnePlatinum,
                             .acceptButton = "buy",
                             .acceptFunction = goShopping,
                             .hasCancelButton = true,
                             .cancelFunction = [this] { loseLevel(); },
                             .slowTransition = true});
}

bool ContinueOffer::canPay() const {
    return context_.state.playerInfo.inventory.platinum >= 1;
}

// The raiders are restored before the hold is lifted, or the battle would run on with a fallen
// party. Saving comes last, after the platinum has been taken from the inventory.
void ContinueOffer::payAndContinue() {
    kit::GameUi& ui = context_.ui;
    model::PlayerInfo& player = ui.playerInfo;
    model::removeItemFromInventory(player, model::LootDrop::platinum, ui.tuning.purchasedItemsVars.continueGamePrice,
                                   ui.log);
    views_.hud->updatePlatinum();
    for (const Raider raider : model::allOf<Raider>) {
        model::restoreRaider(context_.state.battleStats.raiders[raider]);
        // Takes away the arrow that GuidedSteps::pointAtFallenRaider may have put on a portrait.
        views_.hud->portrait(raider).removeArrow();
    }
    pause_.resumeBattle(Hold::partyDown);
    const model::DungeonLevel& level = context_.state.currentLevel();
    ui.logAnalytics(model::event::Continue{.level = level.id, .gearLevel = player.gearLevel, .tries = level.tries});
    ui.savePlayerInfo();
}

void ContinueOffer::loseLevel() {
    context_.ui.sound.play(kit::Fx::gameLose02);
    levelEnd_.lose();
}

}  // namespace battle
