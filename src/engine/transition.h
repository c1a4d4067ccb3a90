// The options of an animated change to a display object.
#pragma once

#include <functional>
#include <optional>

#include "engine/geometry.h"
#include "engine/millis.h"

namespace engine {

// clang-format off
enum class Ease {
    linear,
    inSine,   outSine,   inOutSine,
    inQuad,   outQuad,   inOutQuad,
    inCubic,  outCubic,  inOutCubic, outInCubic,
    inExpo,   outExpo,   inOutExpo,
    inBack,   outBack,   inOutBack,
    inBounce, outBounce, inOutBounce,
    outElastic,
};
// clang-format on

/// How far along a change is after `fraction` of its time.
double eased(Ease ease, double fraction);

/// Where a value that moves from `from` in whole steps shows when it has reached `value`; `value` itself for a step of
/// 0 or less.
[[nodiscard]] double stepped(double from, double value, double step);

/// Only the properties that are given change. Their start values are read when the delay is over, and the last
/// frame sets the end values exactly. Of two transitions of one property the later one wins while both run.
struct Transition {
    std::optional<Vec2> position;
    std::optional<double> x;
    std::optional<double> y;
    /// Both scales.
    std::optional<double> scale;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    /// Of shapes only, like the next two.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> filterAmount;
    /// The values above are added to the start values.
    bool delta = false;
    Millis time{500};
    Millis delay{0};
    Ease easing = Ease::linear;
    /// Above 0, the values move from their start in whole multiples of this, and the last frame still sets the end
    /// values exactly: a picture that turns or grows by a hair a frame then stays put for most frames, and those need
    /// not be drawn anew.
    double step = 0;
    /// Each pass begins again at the start values; may be `forever`.
    int iterations = 1;
    std::function<void()> onStart;
    /// Gets the eased progress every frame, to animate anything else: a mask, a colour, a number.
    std::function<void(double)> onUpdate;
    /// Not called when the transition is cancelled or its object removed.
    std::function<void()> onComplete;
};

}  // namespace engine
