/*
 * Works out how a transition moves: one function bends the share of time gone by into a share of
 * the way, the other rounds a moving value to a grid. TransitionJob applies them in that order for
 * each frame between the start and the end of a pass.
 */
#include "engine/transition.h"

#include <cmath>

#include "base/easing.h"

namespace engine {

double stepped(double from, double value, double step) {
    // The grid is anchored at `from`, not at 0: going from 10, a value of 11.3 in steps of 0.5 is
    // 2.6 steps on, rounded to 3, and shows as 11.5. Testing the step first keeps 0 out of the
    // division.
    return step > 0 ? from + std::round((value - from) / step) * step : value;
}

double eased(Ease ease, double fraction) {
    // clang-format off
    switch (ease) {
        // Leaves the switch for the plain `fraction` below, where an Ease without a case would end
        // up too.
        case Ease::linear:      break;
        case Ease::inSine:      return base::easeInSine(fraction, 0, 1, 1);
        case Ease::outSine:     return base::easeOutSine(fraction, 0, 1, 1);
        case Ease::inOutSine:   return base::easeInOutSine(fraction, 0, 1, 1);
        case Ease::inQuad:      return base::easeInQuad(fraction, 0, 1, 1);
        case Ease::outQuad:     return base::easeOutQuad(fraction, 0, 1, 1);
        case Ease::inOutQuad:   return base::easeInOutQuad(fraction, 0, 1, 1);
        case Ease::inCubic:     return base::easeInCubic(fraction, 0, 1, 1);
        case Ease::outCubic:    return base::easeOutCubic(fraction, 0, 1, 1);
        case Ease::inOutCubic:  return base::easeInOutCubic(fraction, 0, 1, 1);
        case Ease::outInCubic:  return base::easeOutInCubic(fraction, 0, 1, 1);
        case Ease::inExpo:      return base::easeInExpo(fraction, 0, 1, 1);
        case Ease::outExpo:     return base::easeOutExpo(fraction, 0, 1, 1);
        case Ease::inOutExpo:   return base::easeInOutExpo(fraction, 0, 1, 1);
        case Ease::inBack:      return base::easeInBack(fraction, 0, 1, 1);
        case Ease::outBack:     return base::easeOutBack(fraction, 0, 1, 1);
        case Ease::inOutBack:   return base::easeInOutBack(fraction, 0, 1, 1);
        case Ease::inBounce:    return base::easeInBounce(fraction, 0, 1, 1);
        case Ease::outBounce:   return base::easeOutBounce(fraction, 0, 1, 1);
        case Ease::inOutBounce: return base::easeInOutBounce(fraction, 0, 1, 1);
        case Ease::outElastic:  return base::easeOutElastic(fraction, 0, 1, 1);
    }
    // clang-format on
    return fraction;
}

}  // namespace engine
