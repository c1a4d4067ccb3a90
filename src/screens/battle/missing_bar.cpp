/*
 * Draws the missing share of a meter by scaling a bar along its length, either at once or over
 * time.
 */
#include "screens/battle/missing_bar.h"

#include <algorithm>

namespace battle {
namespace {

constexpr double barWidth = 10;
constexpr double leastScale = 0.01;

}  // namespace

MissingBar::MissingBar(Group& parent, double length, Color color) : Rect(parent, {barWidth, length}, color) {
    anchor = {0.5, 0};
    jumpTo(0);
}

void MissingBar::jumpTo(double missingFraction) {
    cancelTransitions();
    yScale = std::max(missingFraction, leastScale);
    isVisible = missingFraction > 0;
}

void MissingBar::glideTo(double missingFraction, Millis time, bool fromNothing) {
    cancelTransitions();
    isVisible = true;
    if (fromNothing) {
        yScale = leastScale;
    }
    // Hidden only once the glide is over, so a bar shrinking to 0 stays in sight down to the scale
    // of 0.01.
    scope().transition(this, {.yScale = std::max(missingFraction, leastScale),
                              .time = time,
                              .onComplete = [this, missingFraction] { isVisible = missingFraction > 0; }});
}

}  // namespace battle
