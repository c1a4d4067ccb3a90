/*
 * Builds a portrait and a matching button for each raider, then passes each tap to the battle
 * model and shows the outcome as a sound, a burst, a jolt or a removed arrow. The loot counters go
 * the other way: bumpLootCounter raises the statistic in the shared battle state and displays the
 * result, while updatePlatinum only copies the inventory's present figure. The buttons start
 * switched off, so the owner has to call setButtonsEnabled(true) before play.
 */
#include "screens/battle/hud.h"

#include "kit/game_ui.h"

namespace battle {
namespace {

constexpr double portraitSpacing = 128;
constexpr double portraitY = 285;
constexpr Vec2 buttonInset{26, 26};
constexpr double counterBumpScale = 1.5;
constexpr Millis gameDollarScaleTime = 400ms;

}  // namespace

Hud::Hud(Group& parent, const Context& context) : Group(parent), context_(context) {
    kit::GameUi& ui = context.ui;
    for (const Raider raider : model::allOf<Raider>) {
        // Raider number 2 stands at the centre and number 3 stands 128 to its right.
        const Vec2 home{kit::contentCentre.x + (model::numberOf(raider) - 2) * portraitSpacing, portraitY};
        portraits_[raider] = add<Portrait>(context, raider);
        portraits_[raider]->setPosition(home);
        // The portrait serves as the button's visual, and the touch area is 26 smaller than the
        // card both ways. The button is silent because touchPortrait picks the sound by outcome.
        buttons_[raider] = kit::makeButton(ui, *this,
                                           {.action = [this, raider] { touchPortrait(raider); },
                                            .visual = portraits_[raider],
                                            .size = portraits_[raider]->cardSize() - buttonInset,
                                            .position = home,
                                            .sound = kit::noSound});
    }
    setButtonsEnabled(false);
    const model::Inventory& inventory = context.state.playerInfo.inventory;
    gameDollars_ = kit::createGameDollarsInventory(ui, *this, {.gold = inventory.gold, .platinum = inventory.platinum});
}

void Hud::setButtonsEnabled(bool enabled) {
    for (const Ref<kit::PressButton>& button : buttons_) {
        button->setEnabled(enabled);
    }
}

void Hud::setStarsPaused(bool paused) {
    for (const Ref<Portrait>& each : portraits_) {
        each->setStarsPaused(paused);
    }
}

void Hud::bumpLootCounter(Loot loot) {
    model::BattleStats& stats = context_.state.battleStats;
    const kit::GameDollarsInventory::Counter& counter = counterOf(loot);
    // Counts as well as displays, so call it once for each item won.
    counter.setCount(++(loot == Loot::chest ? stats.playerChests : stats.playerLootBags));
    // Growing takes 400 / 4 = 100 ms; shrinking takes the other 300 ms and is delayed by 100 ms,
    // so the two never overlap.
    const Millis growTime = gameDollarScaleTime / 4;
    scope().transition(counter.text, {.scale = counterBumpScale, .time = growTime, .easing = Ease::inOutExpo});
    scope().transition(
        counter.text,
        {.scale = 1, .time = gameDollarScaleTime - growTime, .delay = growTime, .easing = Ease::inOutExpo});
}

void Hud::updatePlatinum() {
    gameDollars_->platinum.setCount(context_.state.playerInfo.inventory.platinum);
}

const kit::GameDollarsInventory::Counter& Hud::counterOf(Loot loot) const {
    return loot == Loot::chest ? gameDollars_->chest : gameDollars_->lootBag;
}

void Hud::touchPortrait(Raider raider) {
    using enum model::PortraitTouch::Outcome;
    const auto [outcome, donor] = model::touchPortrait(context_.state, raider);
    context_.ui.sound.play(outcome == healed ? kit::Fx::revive01 : kit::Fx::touchFail01);
    if (outcome == healed) {
        portrait(raider).burst();
    }
    if (donor) {
        portrait(*donor).jolt();
    }
    // An already healthy raider keeps its arrow.
    if (outcome != alreadyHealthy) {
        portrait(raider).removeArrow();
    }
    buttons_[raider]->setEnabled(true);
}

}  // namespace battle
