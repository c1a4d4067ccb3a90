/*
 * Runs a modal popup from opening to removal, and builds the bobbing arrow used in lessons. The
 * constructor wraps the owner's two functions so that closing starts before they run, builds veil
 * and notice, and keeps the buttons off until the zoom-in time has passed. Closing by button or by
 * code meets in `cancelPopUpNotice`, where `closing_` lets the work happen once and `closingWait_`
 * answers later callers.
 */
#include "kit/popup.h"

#include "kit/game_ui.h"

namespace kit {
namespace {

constexpr Millis waitAfterClosing = 100ms;

constexpr double bobHeight = 20;
constexpr Millis bobTime = 500ms;

// Rises from 0 to -20 in 500 ms, falls back in another 500 and then calls itself, so a full bob
// takes a second. The callbacks hold a bare reference, which is why the transitions belong to the
// arrow's own scope.
void bob(Node& arrow) {
    const auto fall = [&arrow] {
        arrow.scope().transition(
            arrow, {.y = 0, .time = bobTime, .easing = engine::Ease::inCubic, .onComplete = [&arrow] { bob(arrow); }});
    };
    arrow.scope().transition(arrow,
                             {.y = -bobHeight, .time = bobTime, .easing = engine::Ease::outCubic, .onComplete = fall});
}

}  // namespace

Popup::Popup(Group& parent, GameUi& ui, PopupOptions options)
    : Group(parent), ui_(ui), slow_(options.slowTransition), enableButtons_(std::move(options.enableButtons)) {
    options.acceptFunction = closingFirst(std::move(options.acceptFunction));
    options.cancelFunction = closingFirst(std::move(options.cancelFunction));
    blackOut = buildBlackOut(ui, *this);
    notice = buildPopupNotice(ui, *this, options);

    notice->setButtonsEnabled(false);
    if (options.disableButtons) {
        options.disableButtons();
    }
    // By a timer, so that a screen that cancels every transition cannot leave the popup deaf.
    const Millis time = transitionPopUp(ui, slow_ ? PopupMove::inSlow : PopupMove::in, notice);
    // Code may close the popup before the zoom-in is over. Without the test of `closing_`, this
    // timer would switch the buttons on again in a popup that is shrinking away.
    scope().after(time, [this] { notice->setButtonsEnabled(!closing_); });
}

Millis Popup::cancelPopUpNotice() {
    if (!std::exchange(closing_, true)) {
        disableButtonsIn(*this);
        const Millis zoom = transitionPopUp(ui_, slow_ ? PopupMove::outSlow : PopupMove::out, notice);
        const Millis fade = transitionPopUp(ui_, slow_ ? PopupMove::fadeOutSlow : PopupMove::fadeOut, blackOut);
        scope().after(fade, [this] { removeAllElements(); });
        // The longer of the two moves plus a margin: 200 + 100 = 300 ms at normal speed, 350 + 100
        // = 450 ms for a slow popup.
        closingWait_ = std::max(zoom, fade) + waitAfterClosing;
    }
    return closingWait_;
}

void Popup::closeThen(Action action) {
    if (!isRemoved() && !std::exchange(hasSequel_, true)) {
        // The timer belongs to the parent because the popup removes itself when the fade ends, 100
        // ms before this wait is over.
        parent()->scope().after(cancelPopUpNotice(), std::move(action));
    }
}

void Popup::dispose() {
    // The owner may have moved these two out.
    notice.remove();
    blackOut.remove();
    enableButtons_ = {};
    Group::dispose();
}

Action Popup::closingFirst(Action action) {
    return [popup = Ref<Popup>(this), action = std::move(action)] {
        popup->cancelPopUpNotice();
        if (action) {
            action();
        }
    };
}

void Popup::removeAllElements() {
    notice.remove();
    blackOut.remove();
    remove();
    if (const Action unlock = std::exchange(enableButtons_, {})) {
        unlock();
    }
}

Ref<Popup> buildTutorialPopup(GameUi& ui, Group& parent, PopupOptions options) {
    return parent.add<Popup>(ui, std::move(options));
}

Ref<Group> buildTutorialArrow(GameUi& ui, Group& parent, const TutorialArrowOptions& options) {
    Ref<Group> arrow =
        parent.addGroup(options.aspectRatioAdjusted ? ui.screen.stretch(options.position) : options.position);
    arrow->rotation = options.rotation;
    bob(*buildImageObject(ui, *arrow, {"global", "arrow"}, {.rotation = options.arrowRotation}));
    if (options.staysBehindTexts) {
        // A copy, because `toFront` reorders the parent's children while the loop walks through
        // them.
        const std::vector<Ref<Node>> children = parent.children();
        for (const Ref<Node>& child : children) {
            if (child.as<Label>()) {
                child->toFront();
            }
        }
    }
    return arrow;
}

}  // namespace kit
