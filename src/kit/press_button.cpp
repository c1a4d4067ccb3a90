/*
 * Turns the touches on an invisible hit area into the look, sound and action of a press. The
 * constructor lays the area over the visual and routes each touch event to `follow`, which shows
 * the press, tracks the finger or fires. A drag can end the press early by handing the touch to
 * another node. Changes of look go through `showPressed`, so that scale, sound and the `on` and
 * `off` nodes stay in step.
 */
#include "kit/press_button.h"

#include <cmath>

#include "base/numbers.h"
#include "engine/stage.h"
#include "kit/game_ui.h"
#include "kit/geometry.h"

namespace kit {

using engine::TouchEvent;
using engine::TouchPhase;

PressButton::PressButton(Group& parent, GameUi& ui, ButtonOptions options)
    : Button(parent, {}), ui_(ui), options_(std::move(options)) {
    if (!options_.visual) {
        options_.visual = parent;
    }
    // The hit area is a child of `parent`, so the parent's own bounds are needed in local
    // coordinates, but a child's in those of its parent. A parent without bounds gives an empty
    // box.
    const bool coversParent = &*options_.visual == &parent;
    const Box covered = coversParent ? parent.localBounds().value_or(Box{}) : options_.visual->boundsInParent();
    setSize(options_.size.value_or(covered.size()));
    setPosition(options_.position.value_or(covered.centre()));
    if (options_.on) {
        options_.on->isVisible = false;
    }
    onEvent = [this](const TouchEvent& event) { follow(event); };
}

void PressButton::dispose() {
    options_ = {};
    Button::dispose();
}

void PressButton::follow(const TouchEvent& event) {
    switch (event.phase) {
        case TouchPhase::began:
            showPressed(true);
            play(options_.sound.press);
            break;
        case TouchPhase::moved:
            move(event);
            break;
        case TouchPhase::ended:
            fire();
            break;
        case TouchPhase::cancelled:
            showPressed(false, false);
            break;
    }
}

void PressButton::move(const TouchEvent& event) {
    const Vec2 drag = event.position - event.start;
    const double precision = ui_.tuning.inputVars.fingerPrecisionFocuseShiftMax;

    Ref<Node> taker;
    // With a scroll view, `altTarget` is not consulted; movement along either axis is enough to
    // hand over.
    if (options_.scrollView) {
        if (std::abs(drag.x) > precision || std::abs(drag.y) > precision) {
            taker = options_.scrollView;
        }
    } else if (!checkForHit(event.position, *options_.visual)) {
        taker = options_.altTarget;
    }

    showPressed(!taker && checkForHit(event.position, *this));
    if (taker) {
        stage().handOver(taker, event);
    }
}

void PressButton::fire() {
    // Comes before the action, so that an action which enables the button again is not overruled.
    setEnabled(false);
    // A copy, since the action may replace itself.
    if (const Action action = options_.action) {
        action();
    }
    play(options_.sound.release);
    showPressed(false);
}

void PressButton::showPressed(bool pressed, bool audible) {
    if (options_.on) {
        options_.on->isVisible = pressed;
    }
    if (options_.off) {
        options_.off->isVisible = !pressed;
    }
    const double scale = pressed ? options_.scaledUpButtonSize : options_.normalButtonSize;
    // Keeps repeated move events from replaying the sound. Sizes 1 and 1.05 differ, but 1 and
    // 1.004 both round to 1, which would leave scale and sound alone.
    if (base::round(options_.visual->xScale, 2) != base::round(scale, 2)) {
        if (audible) {
            play(pressed ? options_.sound.press : options_.sound.release);
        }
        options_.visual->setScale(scale);
    }
}

void PressButton::play(std::optional<Fx> fx) {
    if (fx) {
        ui_.sound.play(*fx);
    }
}

Ref<PressButton> makeButton(GameUi& ui, Group& parent, ButtonOptions options) {
    return parent.add<PressButton>(ui, std::move(options));
}

void disableButtonsIn(Node& node) {
    if (auto* button = dynamic_cast<engine::Button*>(&node)) {
        button->setEnabled(false);
    } else if (const Group* group = node.asGroup()) {
        for (const Ref<Node>& child : group->children()) {
            disableButtonsIn(*child);
        }
    }
}

}  // namespace kit
