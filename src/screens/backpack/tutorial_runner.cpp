/*
 * Plays a script one step at a time: a step waits out its delay, shows its popup and, once that is
 * dismissed, puts up its arrow and waits for a tap or for the control it points at. Stages that a
 * step has no use for are skipped. `scheduleStep`, `showTutorialStep`, `finishStep` and `nextStep`
 * hand over to each other in that order until no step is left and `onEnd_` is called. `current_`
 * holds the place in the script, and `advance` is how other code moves it on.
 */
#include "screens/backpack/tutorial_runner.h"

#include "kit/game_ui.h"
#include "kit/popup.h"

namespace backpack {
namespace {

constexpr double nextButtonAboveBottom = 50;
/// Where the NEXT button stands on the screen that the layout is drawn for.
constexpr Vec2 designNextButton{kit::contentSize.x / 2, kit::contentSize.y - nextButtonAboveBottom};

}  // namespace

// The script needs at least one step, as the first is read at once.
void TutorialRunner::run(TutorialScript script, Action onEnd) {
    script_ = std::move(script);
    current_ = 0;
    onEnd_ = std::move(onEnd);
    view_.lock.hold();
    scheduleStep();
}

void TutorialRunner::advance() {
    // Clears the wait as it tests it, so a control's work moves the script on once, and calls at
    // other times do nothing.
    if (std::exchange(waitingForControl_, false)) {
        nextStep();
    }
}

void TutorialRunner::scheduleStep() {
    // A kept arrow stays only through the delay; `showTutorialStep` removes it in any case.
    if (!step().keepsArrow) {
        tutorialArrow_.remove();
    }
    setFlag(Flagged::whenScheduled);
    setFlag(Flagged::inProgressUntilShown, model::TutorialState::inProgress);
    if (step().delay > 0ms) {
        view_.scope.after(step().delay, [this] { showTutorialStep(); });
    } else {
        showTutorialStep();
    }
}

void TutorialRunner::showTutorialStep() {
    tutorialArrow_.remove();
    setFlag(Flagged::whenShown);
    setFlag(Flagged::inProgressUntilShown);
    if (step().popup.empty()) {
        finishStep();
        return;
    }
    const Ref<kit::Popup> popup = buildTutorialPopup(view_.ui, view_.overlay,
                                                     {.popupToBuild = std::string(step().popup),
                                                      .style = step().style,
                                                      .titleSize = step().titleSize,
                                                      .width = step().width,
                                                      .enableButtons = [this] { finishStep(); }});
    if (step().picture) {
        step().picture(view_.ui, *popup->notice->addGroup({0, step().pictureY}));
    }
}

void TutorialRunner::finishStep() {
    setFlag(Flagged::onDismissal);
    const std::optional<Pointer>& pointer = step().pointer;
    if (!pointer) {
        nextStep();
        return;
    }
    // A carried arrow is a child of the pause group, so it goes when the NEXT button goes.
    if (pointer->carried) {
        pointAt(*pointer, *showNextOverlay());
        return;
    }
    pointAt(*pointer, view_.overlay);
    if (pointer->control) {
        // The control has to be on the screen by now, since the result of `find` is dereferenced.
        view_.controls.find(*pointer->control)->setEnabled(true);
        waitingForControl_ = true;
    } else {
        showNextOverlay();
    }
}

void TutorialRunner::nextStep() {
    ++current_;
    if (isRunning()) {
        scheduleStep();
    } else {
        tutorialArrow_.remove();
        // Emptied before it is called, so the action can start another script with `run` and the
        // new `onEnd_` is not lost.
        std::exchange(onEnd_, {})();
    }
}

void TutorialRunner::pointAt(const Pointer& pointer, Group& parent) {
    // The layout stands higher on a taller screen, and the arrow with it.
    const Vec2 place = (pointer.carried ? designNextButton + pointer.at : pointer.at) - Vec2{0, view_.background.rise};
    tutorialArrow_ = buildTutorialArrow(
        view_.ui, parent, {.position = place, .rotation = pointer.rotation, .arrowRotation = pointer.arrowRotation});
}

Ref<Group> TutorialRunner::showNextOverlay() {
    GameUi& ui = view_.ui;
    const Box& screen = ui.screen.visibleArea;
    const Ref<Group> pause = view_.overlay.addGroup();
    buildOneWordButton(
        ui, *pause, {.text = ui.texts["next"], .position = {screen.centre().x, screen.bottom - nextButtonAboveBottom}});

    // Not drawn, yet it takes touches: a tap anywhere on the screen counts, not only one on the
    // button.
    const Ref<engine::Rect> anywhere = pause->add<engine::Rect>(screen.size());
    anywhere->setPosition(screen.centre());
    anywhere->isVisible = false;
    anywhere->isHitTestable = true;
    anywhere->onTouch = [this, pause](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::ended) {
            pause.remove();
            nextStep();
        }
        return true;
    };
    return pause;
}

void TutorialRunner::setFlag(Flagged moment, model::TutorialState state) {
    if (step().flag && step().flagged == moment) {
        view_.ui.playerInfo.tutorials.set(*step().flag, state);
    }
}

}  // namespace backpack
