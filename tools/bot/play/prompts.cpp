/*
 * Picks the point to tap for popups and tutorial arrows, and leaves the tapping to the caller.
 */
#include "bot/play/prompts.h"

#include <algorithm>

#include "kit/geometry.h"

namespace bot {

std::optional<Vec2> answerToPopup(const Screen& screen) {
    // The order matters: a popup that shows both buttons is cancelled, and OK serves only where
    // there is no CANCEL to press.
    for (const std::string_view label : {"CANCEL", "OK"}) {
        if (const std::optional<Vec2> button = screen.button(label)) {
            return button;
        }
    }
    const Words* next = screen.wordsStarting("NEXT");
    return next ? std::optional(next->box.centre()) : std::nullopt;
}

std::optional<Vec2> buttonUnderArrow(const Screen& screen) {
    const Picture* arrow = screen.picture("arrow");
    const std::vector<Box> buttons = screen.buttons();
    // `std::ranges::min` must not be given an empty range, so this check has to come first.
    if (!arrow || buttons.empty()) {
        return std::nullopt;
    }
    const auto distance = [arrow](const Box& box) { return kit::distanceBetween(box.centre(), arrow->box.centre()); };
    return std::ranges::min(buttons, {}, distance).centre();
}

}  // namespace bot
