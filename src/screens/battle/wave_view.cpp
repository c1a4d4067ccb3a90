/*
 * Puts monsters or a chest on screen and turns taps on them into callbacks. Monsters, bars and
 * bags are found by slot number from 1; showMonsters has to fill a slot before the calls that take
 * one can use it, though monster() also accepts an empty slot. A chest gets no slot, as its
 * handlers hold the view they need. Targets, bags and bars sit in separate groups, so clear() can
 * empty two of them while a bag is still on its way.
 */
#include "screens/battle/wave_view.h"

#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/shake.h"
#include "screens/battle/sounds.h"

namespace battle {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;
using kit::Fx;

constexpr double barY = 40;
constexpr Vec2 reticleHalfOffset{33, 14};
constexpr Millis reticleTurnTime = 4000ms;
constexpr double bagDropHeight = 150;
constexpr double collectedScale = 0.1;
constexpr Millis monsterHealthFadeTime = 250ms;
constexpr Millis chestFadeOutTime = 700ms;
constexpr Millis defeatFadeTime = 500ms;

}  // namespace

WaveView::WaveView(Group& parent, const Context& context, Vec2 farPoint)
    : Group(parent),
      context_(context),
      farPoint_(farPoint),
      targets_(addGroup()),
      bags_(addGroup()),
      bars_(addGroup()) {
    reticle_ = buildReticle(context.ui, *this);
    reticle_->isVisible = false;
    // The turn runs on while the reticle is hidden, so showReticle just places it and makes it
    // visible.
    scope().transition(reticle_, {.rotation = 359, .time = reticleTurnTime, .iterations = engine::forever});
}

// Bags stay, since flyToCounter removes each one on arrival. The slots go, so collectLootBag has
// to be called for a bag before this.
void WaveView::clear() {
    targets_->removeChildren();
    bars_->removeChildren();
    slots_.clear();
}

void WaveView::showMonsters(std::function<void(Vec2 point)> onTap) {
    const int places = static_cast<int>(context_.state.waveMonsters.size());
    for (int slot = 1; slot <= places; ++slot) {
        // An empty place gets no entry in slots_, yet still counts towards the wave's size, which
        // sets the spacing and the bar scale: three places read scale entry 2.
        const model::MonsterRecord* record = context_.state.monsterIn(slot);
        if (record == nullptr) {
            continue;
        }
        const Ref<TargetView> view = targets_->add<TargetView>(context_, record->look, farPoint_, placeX(slot));
        const Ref<MonsterBar> bar =
            bars_->add<MonsterBar>(context_, *record, context_.ui.tuning.tileGame.monsterHealthScale.at(places - 1));
        bar->setPosition({placeX(slot), barY});
        slots_[slot] = {view, bar};
        // Touches are attached after the approach, so an earlier tap reports nothing. The lambda
        // holds the target and bar itself and needs no slot lookup.
        view->scope().after(TargetView::appearTime, [view, bar, onTap] {
            bar->fadeTo(1, monsterHealthFadeTime);
            view->image().onTouch = [onTap](const TouchEvent& event) {
                if (event.phase == TouchPhase::ended) {
                    onTap(event.position);
                }
                return true;
            };
        });
    }
}

void WaveView::showChest(const model::Chest& chest, Vec2 counter, std::function<void()> onCollected) {
    kit::GameUi& ui = context_.ui;
    const Ref<TargetView> view = targets_->add<TargetView>(context_, chest.look, farPoint_, kit::contentCentre.x);
    // The shake is created here with the handler, long before the handler is attached below. It is
    // mutable so that it can stop its own shake.
    const auto onTouch = [=, this, &ui, shake = kit::shakeObject(ui, *view)](const TouchEvent& event) mutable {
        if (event.phase == TouchPhase::ended) {
            shake.stop();
            // The chest takes taps 700 ms before its appearance ends, so that movement may still
            // be running and would compete with the flight.
            view->cancelTransitions();
            view->image().fill = {};
            ui.sound.play(Fx::woodButtonDown);
            playAfter(ui, scope(), Fx::chestTouch01, 150ms);
            playAfter(ui, scope(), Fx::buttonUp01, 2 * chestFadeOutTime);
            flyToCounter(view, counter, onCollected);
            // A second tap must not collect the chest again. This comes last because the handler's
            // captures may go with it.
            view->image().onTouch = nullptr;
        }
        return true;
    };
    view->scope().after(TargetView::appearTime - chestFadeOutTime,
                        [view, onTouch] { view->image().onTouch = onTouch; });
}

Ref<TargetView> WaveView::monster(int slot) const {
    const auto found = slots_.find(slot);
    return found == slots_.end() ? Ref<TargetView>() : found->second.monster;
}

// Reads the health out of battleStats, so the stats must be changed before the call.
void WaveView::showHealth(int slot, bool fromFull) {
    slots_.at(slot).bar->showHealth(context_.state.battleStats.monster(slot).health, fromFull);
}

void WaveView::showReticle(int slot) {
    const TargetView& target = *slots_.at(slot).monster;
    const model::ReticlePlacement& placement = target.look().reticleOffestXYScale;
    reticle_->setPosition(target.home() + Vec2{placement.x, placement.y});
    reticle_->setScale(placement.scale);
    reticle_->isVisible = true;
    reticleSlot_ = slot;
    context_.ui.sound.play(Fx::drumBeat01);
}

void WaveView::fadeOutMonster(int slot) {
    slots_.at(slot).monster->fadeOut();
    slots_.at(slot).bar->fadeTo(0, monsterHealthFadeTime);
    // If slot 2 dies while slot 1 wears the reticle, the reticle stays.
    if (reticleSlot_ == slot) {
        reticleSlot_ = 0;
        reticle_->isVisible = false;
    }
}

void WaveView::dropLootBag(int slot) {
    Slot& dead = slots_.at(slot);
    // The record must still be in the state here. With a rest height of 300 the bag starts at 150
    // and falls to 300.
    const Vec2 rest{dead.monster->placeX(), dead.monster->home().y + context_.state.monsterIn(slot)->lootRestingOffset};
    dead.bag = kit::buildImageObject(context_.ui, *bags_, kit::imageOf(model::LootDrop::bag),
                                     {.position = rest - Vec2{0, bagDropHeight}});
    scope().transition(dead.bag, {.y = rest.y, .time = lootFallTime, .easing = Ease::outBounce});
    // That is 315 ms into a fall of 1000 ms: outBounce comes near the ground early and spends the
    // rest bouncing.
    playAfter(context_.ui, scope(), Fx::bagLand01, 0.45 * chestFadeOutTime);
}

void WaveView::collectLootBag(int slot, Vec2 counter, std::function<void()> onCollected) {
    flyToCounter(slots_.at(slot).bag, counter, std::move(onCollected));
    playAfter(context_.ui, scope(), Fx::buttonUp01, chestFadeOutTime);
}

void WaveView::fadeOutBarsAndReticle() {
    for (const auto& [number, slot] : slots_) {
        slot.bar->fadeTo(0, defeatFadeTime);
    }
    scope().transition(reticle_, {.alpha = 0, .time = defeatFadeTime});
}

double WaveView::placeX(int slot) const {
    const model::TileGame& tileGame = context_.ui.tuning.tileGame;
    // Slots count from 1 and the offsets from 0, so slot 2 of two reads entry 1. Other wave sizes
    // than two and three use the centre.
    switch (context_.state.waveMonsters.size()) {
        case 2:
            return kit::contentCentre.x + tileGame.monsterXPositionsForTwo.at(slot - 1);
        case 3:
            return kit::contentCentre.x + tileGame.monsterXPositionsForThree.at(slot - 1);
        default:
            return kit::contentCentre.x;
    }
}

void WaveView::flyToCounter(const Ref<engine::Node>& loot, Vec2 counter, std::function<void()> onCollected) {
    // Runs in the scope of the whole view, not of the loot's target, and takes the loot off the
    // screen before it reports.
    scope().transition(loot, {.position = counter,
                              .scale = collectedScale,
                              .time = chestFadeOutTime,
                              .easing = Ease::inExpo,
                              .onComplete = [loot, onCollected = std::move(onCollected)] {
                                  loot.remove();
                                  onCollected();
                              }});
}

Ref<Group> buildReticle(kit::GameUi& ui, Group& parent) {
    const Ref<Group> reticle = parent.addGroup();
    kit::buildImageObject(ui, *reticle, {"character", "hitReticle"}, {.position = reticleHalfOffset * -1});
    kit::buildImageObject(ui, *reticle, {"character", "hitReticle"}, {.position = reticleHalfOffset, .rotation = 180});
    return reticle;
}

}  // namespace battle
