/*
 * Follows a touch for as long as the stage leaves the focus with the button, and passes each event
 * on to its handler.
 */
#include "engine/widgets/button.h"

#include "engine/stage.h"

namespace engine {

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled && following_ && stage().hasFocus(*this)) {
        report({TouchPhase::cancelled, following_->position, following_->start});
    }
}

bool Button::handleTouch(const TouchEvent& event) {
    if (!enabled_) {
        return false;
    }
    if (event.phase == TouchPhase::began) {
        stage().setFocus(this);
    } else if (!following_ || !stage().hasFocus(*this)) {
        return false;
    }
    report(event);
    return true;
}

void Button::report(const TouchEvent& event) {
    // Updated before the handler runs, so a handler that disables the button at the end of a touch
    // causes no second, cancelled event.
    following_ = event.isOver() ? std::nullopt : std::optional(event);
    // A copy, since a handler may replace itself.
    if (const auto handler = onEvent) {
        handler(event);
    }
}

void Button::dispose() {
    Shape::dispose();
    // Releases whatever the handler has captured.
    onEvent = nullptr;
}

}  // namespace engine
