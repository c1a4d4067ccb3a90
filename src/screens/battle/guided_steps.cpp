/*
 * Leads the player through single actions by watching the live battle until they happen. The
 * waiting runs in the scope of guide_, and a wait that succeeds cancels that whole scope before it
 * calls what comes next, so one wait can be active at a time. findGroupToAttack has to come before
 * awaitAttack, which works on the arrow it leaves behind. The swipe and target steps share run,
 * which restrains the board, shows the guide and lifts the restraint at the end.
 */
#include "screens/battle/guided_steps.h"

#include <algorithm>
#include <ranges>

#include "kit/game_ui.h"
#include "kit/popup.h"
#include "model/battle/targeting.h"

namespace battle {
namespace {

using model::Tutorial;

constexpr Millis groupPollPeriod = 300ms;
constexpr Vec2 tileArrowOffset{0, -17};
constexpr Millis tileArrowDelay = 1000ms;
constexpr Millis attackPraiseDelay = 1500ms;
constexpr Vec2 monsterArrowOffset{40, -40};

/// Above the bottom of the screen.
constexpr double fingerStartHeight = 80;
constexpr double fingerEndHeight = 250;
constexpr double liftedFingerScale = 0.3;
constexpr Millis fingerPressTime = 360ms;
constexpr Millis fingerSlideTime = 480ms;
// Longer than the 1200 ms that one swipe takes, so the finger is gone for 300 ms before it
// returns.
constexpr Millis fingerCycle = 1500ms;

// The finger presses until 360 ms, slides up by 250 - 80 = 170 units until 840 ms and lifts off
// until 1200 ms. It ends as small and transparent as it was built, so only the position has to be
// reset for the next round.
void playSwipe(const Ref<Image>& finger, double screenBottom) {
    finger->setPosition({kit::contentCentre.x, screenBottom - fingerStartHeight});
    engine::Scope& time = finger->scope();
    time.transition(finger, {.scale = 1, .alpha = 1, .time = fingerPressTime, .easing = Ease::outBack});
    time.transition(finger, {.y = screenBottom - fingerEndHeight,
                             .time = fingerSlideTime,
                             .delay = fingerPressTime,
                             .easing = Ease::inOutCubic});
    time.transition(finger, {.scale = liftedFingerScale,
                             .alpha = 0,
                             .time = fingerPressTime,
                             .delay = fingerPressTime + fingerSlideTime,
                             .easing = Ease::inBack});
}

}  // namespace

GuidedSteps::GuidedSteps(const Context& context, const Views& views, BoardController& board)
    : context_(context), views_(views), board_(board), guide_(context.view.addGroup()) {}

void GuidedSteps::findGroupToAttack(std::function<void()> onFound) {
    guide_->scope().every(groupPollPeriod, [this, onFound] {
        const model::BattleState& state = context_.state;
        // Searches from the last cell backwards and takes the first valid group.
        for (const Cell cell : model::allCells | std::views::reverse) {
            if (model::isValidGroup(state, model::findTouchingGroup(state.tileGrid, cell))) {
                const Ref<TileView> tile = views_.board->tile(state.tileGrid[cell].id);
                tile->toFront();
                // As a child of the tile's view, the arrow travels with the tile and goes when the
                // tile does. It stays hidden until awaitAttack shows it.
                tileArrow_ =
                    kit::buildTutorialArrow(context_.ui, *tile, {.position = tileArrowOffset, .arrowRotation = 180});
                tileArrow_->isVisible = false;
                // Cancelled before the callback, which may start the next wait in this same scope.
                guide_->scope().cancelAll();
                onFound();
                return;
            }
        }
    });
}

void GuidedSteps::awaitAttack(std::function<void()> onDone) {
    // Timed in the arrow's own scope, so the delay is dropped if the tile goes first.
    tileArrow_->scope().after(tileArrowDelay, [this] { tileArrow_->isVisible = true; });
    const auto carriesArrow = [this](Cell cell) {
        const std::optional<model::TileEffect>& effect = context_.state.tileGrid[cell].effect;
        return effect && effect->arrow;
    };
    // The arrow's disappearance is not enough: an effect that carries an arrow must have left the
    // grid as well.
    when([=, this] { return !tileArrow_ && std::ranges::none_of(model::allCells, carriesArrow); },
         [this, onDone] { guide_->scope().after(attackPraiseDelay, onDone); });
}

void GuidedSteps::awaitSwipe() {
    run({.restraint = {.rows = true},
         .showGuide = [this] { showFingerPrint(); },
         .isDone = [this] { return board_.isSwipeQueued(); },
         .flag = Tutorial::swipe});
}

void GuidedSteps::awaitTarget() {
    run({.restraint = {.rows = true, .touches = true},
         .showGuide = [this] { pointAtMonster(); },
         .isDone = [this] { return views_.wave->isReticleShown(); },
         .flag = Tutorial::touch});
}

// The arrow sits on the portrait and not on guide_, so abandon leaves it there. ContinueOffer
// takes it off when the party is revived.
void GuidedSteps::pointAtFallenRaider() {
    if (const std::optional<Raider> fallen = model::findFallenRaider(context_.state)) {
        views_.hud->portrait(*fallen).addArrow();
    }
}

void GuidedSteps::abandon() {
    guide_.remove();
    // Hangs on a tile and not on guide_, so it has to be removed separately.
    tileArrow_.remove();
}

// The restraint applies at once, but the guide waits until the board is no longer paused. The
// drill is copied into the callback, because the caller's temporary is gone by the time that runs.
void GuidedSteps::run(const Drill& drill) {
    const auto finish = [this, flag = drill.flag] {
        guide_->removeChildren();
        context_.state.playerInfo.tutorials.markDone(flag);
        board_.restrain({});
    };
    board_.restrain(drill.restraint);
    when([this] { return !board_.isPaused(); },
         [this, drill, finish] {
             drill.showGuide();
             when(drill.isDone, finish);
         });
}

void GuidedSteps::when(std::function<bool()> condition, std::function<void()> action) {
    guide_->scope().onFrame([this, condition, action] {
        if (condition()) {
            guide_->scope().cancelAll();
            action();
        }
    });
}

void GuidedSteps::showFingerPrint() {
    const Ref<Image> finger = kit::buildImageObject(context_.ui, *guide_, {"dungeonInterface", "fingerPrint"},
                                                    {.scale = liftedFingerScale, .alpha = 0});
    const double bottom = context_.geometry.boardArea.bottom;
    playSwipe(finger, bottom);
    // The finger's timers are its own, so finish ends them by removing it, and the cancelling in
    // when() does not touch them.
    finger->scope().every(fingerCycle, [finger, bottom] { playSwipe(finger, bottom); });
    // The player may win whole waves without swiping, and cannot swipe between them.
    finger->scope().onFrame([this, finger] { finger->isVisible = !board_.isPaused(); });
}

void GuidedSteps::pointAtMonster() {
    // Without a monster there is no arrow, yet the step still waits for the reticle.
    if (const Ref<TargetView> monster = views_.wave->monster(model::monsterToPointAt(context_.state))) {
        kit::buildTutorialArrow(
            context_.ui, *guide_,
            {.position = monster->home() + monsterArrowOffset, .rotation = 45, .arrowRotation = 180});
    }
}

}  // namespace battle
