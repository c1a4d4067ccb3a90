/*
 * Computes the value of an animated quantity at time `t`, where `b` is the start value, `c` the
 * whole change and `d` the duration, which must not be 0. The functions keep no state, so a caller
 * can ask for any moment in any order. An `in` curve starts gently, an `out` curve ends gently,
 * and `InOut` joins the two at the halfway point. The `OutIn` curves are put together by
 * `outThenIn` from their family's two single curves.
 */
#include "base/easing.h"

#include <cmath>
#include <numbers>

namespace base {
namespace {

using std::numbers::pi;

/// The `out` curve over the first half of the way and the `in` curve over the second.
template <typename Curve, typename... Shape>
double outThenIn(Curve out, Curve in, double t, double b, double c, double d, Shape... shape) {
    // Time runs at double speed in each half, over half the change. With b = 0, c = 100 and d =
    // 10, t = 2.5 calls out(5, 0, 50, 10) and t = 7.5 calls in(5, 50, 50, 10). At t = 5 the second
    // half begins at 50.
    return t < d / 2 ? out(t * 2, b, c / 2, d, shape...) : in(t * 2 - d, b + c / 2, c / 2, d, shape...);
}

/// The damped sine wave behind the elastic curves.
class Spring {
public:
    // Without an amplitude, or with one smaller than the change, the wave swings by the change
    // itself and is shifted by a quarter period. An amplitude below the change could not reach
    // from one end to the other.
    Spring(const Elastic& shape, double change, double defaultPeriod)
        : amplitude_(change), period_(shape.period.value_or(defaultPeriod)), shift_(period_ / 4) {
        if (shape.amplitude && *shape.amplitude >= std::abs(change)) {
            amplitude_ = *shape.amplitude;
            // Chosen so that swing(0, 0) is still -change, which the elastic curves rely on to
            // meet their end points. For a change of 100 and an amplitude of 200, asin(0.5) gives
            // a shift of a twelfth of the period. The test above keeps the argument of asin within
            // -1 and 1.
            shift_ = period_ / (2 * pi) * std::asin(change / amplitude_);
        }
    }

    // The exponent sets the size of the swing: 0 gives the full amplitude and -10 about a
    // thousandth of it.
    double swing(double exponent, double position) const {
        return amplitude_ * std::pow(2.0, exponent) * std::sin((position - shift_) * (2 * pi) / period_);
    }

private:
    double amplitude_;
    double period_;
    double shift_;
};

}  // namespace

double easeNone(double t, double b, double c, double d) {
    return c * t / d + b;
}

double easeInSine(double t, double b, double c, double d) {
    return -c * std::cos(t / d * (pi / 2)) + c + b;
}

double easeOutSine(double t, double b, double c, double d) {
    return c * std::sin(t / d * (pi / 2)) + b;
}

double easeInOutSine(double t, double b, double c, double d) {
    // The cosine falls from 1 to -1 over the duration, so the factor runs from 0 to -2 and the
    // halved change comes out whole.
    return -c / 2 * (std::cos(pi * t / d) - 1) + b;
}

double easeOutInSine(double t, double b, double c, double d) {
    return outThenIn(easeOutSine, easeInSine, t, b, c, d);
}

double easeInQuad(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u + b;
}

double easeOutQuad(double t, double b, double c, double d) {
    const double u = t / d;
    return -c * u * (u - 2) + b;
}

double easeInOutQuad(double t, double b, double c, double d) {
    // Runs from 0 to 2 and passes 1 at the halfway point, as in the other `InOut` curves that use
    // `v`.
    const double v = t / (d / 2);
    if (v < 1) {
        return c / 2 * v * v + b;
    }
    const double w = v - 1;
    // Here `w` runs from 0 to 1, and the bracket from -1 to -2, which carries the value from b + c
    // / 2 to b + c.
    return -c / 2 * (w * (w - 2) - 1) + b;
}

double easeOutInQuad(double t, double b, double c, double d) {
    return outThenIn(easeOutQuad, easeInQuad, t, b, c, d);
}

double easeInCubic(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * u + b;
}

double easeOutCubic(double t, double b, double c, double d) {
    // Runs from -1 to 0, so the power fades out towards the end. The odd power starts at -1, and
    // adding 1 makes the start exactly `b`.
    const double w = t / d - 1;
    return c * (w * w * w + 1) + b;
}

double easeInOutCubic(double t, double b, double c, double d) {
    const double v = t / (d / 2);
    if (v < 1) {
        return c / 2 * v * v * v + b;
    }
    const double w = v - 2;
    return c / 2 * (w * w * w + 2) + b;
}

double easeOutInCubic(double t, double b, double c, double d) {
    return outThenIn(easeOutCubic, easeInCubic, t, b, c, d);
}

double easeInQuart(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * u * u + b;
}

double easeOutQuart(double t, double b, double c, double d) {
    const double w = t / d - 1;
    // An even power is positive on both sides of 0, hence the minus before `c`, where the cubic
    // and quintic curves have a plus.
    return -c * (w * w * w * w - 1) + b;
}

double easeInOutQuart(double t, double b, double c, double d) {
    const double v = t / (d / 2);
    if (v < 1) {
        return c / 2 * v * v * v * v + b;
    }
    const double w = v - 2;
    return -c / 2 * (w * w * w * w - 2) + b;
}

double easeOutInQuart(double t, double b, double c, double d) {
    return outThenIn(easeOutQuart, easeInQuart, t, b, c, d);
}

double easeInQuint(double t, double b, double c, double d) {
    const double u = t / d;
    return c * u * u * u * u * u + b;
}

double easeOutQuint(double t, double b, double c, double d) {
    const double w = t / d - 1;
    return c * (w * w * w * w * w + 1) + b;
}

double easeInOutQuint(double t, double b, double c, double d) {
    const double v = t / (d / 2);
    if (v < 1) {
        return c / 2 * v * v * v * v * v + b;
    }
    const double w = v - 2;
    return c / 2 * (w * w * w * w * w + 2) + b;
}

double easeOutInQuint(double t, double b, double c, double d) {
    return outThenIn(easeOutQuint, easeInQuint, t, b, c, d);
}

double easeInExpo(double t, double b, double c, double d) {
    if (t == 0) {
        return b;
    }
    // At the start the power is 2^-10, about 0.00098, and not 0. Taking off a thousandth of the
    // change brings the curve close to `b`, and the test for 0 above makes the start exact.
    return c * std::pow(2.0, 10 * (t / d - 1)) + b - c * 0.001;
}

double easeOutExpo(double t, double b, double c, double d) {
    if (t == d) {
        return b + c;
    }
    // The power still leaves about 0.00098 at the end. The factor 1.001 stretches 0.99902 to about
    // 1.00002, and the test above gives the exact end.
    return c * 1.001 * (-std::pow(2.0, -10 * t / d) + 1) + b;
}

double easeInOutExpo(double t, double b, double c, double d) {
    if (t == 0) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    const double v = t / (d / 2);
    if (v < 1) {
        // Half the change leaves half the remainder, so the correction is 0.0005 here and not
        // 0.001.
        return c / 2 * std::pow(2.0, 10 * (v - 1)) + b - c * 0.0005;
    }
    const double w = v - 1;
    return c / 2 * 1.0005 * (-std::pow(2.0, -10 * w) + 2) + b;
}

double easeOutInExpo(double t, double b, double c, double d) {
    return outThenIn(easeOutExpo, easeInExpo, t, b, c, d);
}

double easeInCirc(double t, double b, double c, double d) {
    const double u = t / d;
    // A quarter of a circle: with c = 100 and t / d = 0.6 the root is 0.8 and the value b + 20.
    // `t` must not exceed `d`, or the root is taken of a negative number.
    return -c * (std::sqrt(1 - u * u) - 1) + b;
}

double easeOutCirc(double t, double b, double c, double d) {
    const double w = t / d - 1;
    return c * std::sqrt(1 - w * w) + b;
}

double easeInOutCirc(double t, double b, double c, double d) {
    const double v = t / (d / 2);
    if (v < 1) {
        return -c / 2 * (std::sqrt(1 - v * v) - 1) + b;
    }
    // Shifted to run from -1 to 0, since `v` itself is above 1 in this half and would make the
    // root's argument negative.
    const double w = v - 2;
    return c / 2 * (std::sqrt(1 - w * w) + 1) + b;
}

double easeOutInCirc(double t, double b, double c, double d) {
    return outThenIn(easeOutCirc, easeInCirc, t, b, c, d);
}

double easeInElastic(double t, double b, double c, double d, Elastic shape) {
    // The wave is small at this end but not 0, so both ends are returned exactly.
    if (t == 0) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    const double w = t / d - 1;
    // At the end both arguments reach 0, where the swing is -c, and the minus turns it into the
    // full change.
    return -Spring(shape, c, d * 0.3).swing(10 * w, w * d) + b;
}

double easeOutElastic(double t, double b, double c, double d, Elastic shape) {
    if (t == 0) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    const double u = t / d;
    // The swing starts at -c, which the added `c` cancels, and then dies down around b + c.
    return Spring(shape, c, d * 0.3).swing(-10 * u, u * d) + c + b;
}

double easeInOutElastic(double t, double b, double c, double d, Elastic shape) {
    if (t == 0) {
        return b;
    }
    if (t == d) {
        return b + c;
    }
    // One spring serves both halves. At the middle its swing is -c, so the first half ends and the
    // second begins at b + c / 2.
    const Spring spring(shape, c, d * (0.3 * 1.5));
    const double v = t / (d / 2);
    const double w = v - 1;
    if (v < 1) {
        return -0.5 * spring.swing(10 * w, w * d) + b;
    }
    return spring.swing(-10 * w, w * d) * 0.5 + c + b;
}

double easeOutInElastic(double t, double b, double c, double d, Elastic shape) {
    // The shape is passed on as it is, while each half covers only c / 2. With a change of 100, an
    // amplitude of 60 therefore takes effect here, though the single curves would ignore it.
    return outThenIn(easeOutElastic, easeInElastic, t, b, c, d, shape);
}

double easeInBack(double t, double b, double c, double d, double s) {
    const double u = t / d;
    // Below `b` for as long as t / d is less than s / (s + 1). With s = 1, c = 100 and t / d =
    // 0.25 the value is b - 3.125. A larger `s` dips deeper.
    return c * u * u * ((s + 1) * u - s) + b;
}

double easeOutBack(double t, double b, double c, double d, double s) {
    const double w = t / d - 1;
    // The mirror of the curve above: it passes b + c and comes back to it.
    return c * (w * w * ((s + 1) * w + s) + 1) + b;
}

double easeInOutBack(double t, double b, double c, double d, double s) {
    // Each half covers half the change, which would also shrink the overshoot. With s = 1.70158
    // the larger value keeps it at about a tenth of the whole change, as in the single curves.
    s *= 1.525;
    const double v = t / (d / 2);
    if (v < 1) {
        return c / 2 * (v * v * ((s + 1) * v - s)) + b;
    }
    const double w = v - 2;
    return c / 2 * (w * w * ((s + 1) * w + s) + 2) + b;
}

double easeOutInBack(double t, double b, double c, double d, double s) {
    return outThenIn(easeOutBack, easeInBack, t, b, c, d, s);
}

double easeInBounce(double t, double b, double c, double d) {
    // The `out` bounce run backwards in time and taken from the change. It is called with a start
    // of 0 so that `b` is added only once.
    return c - easeOutBounce(d - t, 0, c, d) + b;
}

double easeOutBounce(double t, double b, double c, double d) {
    const double u = t / d;
    // A parabola with its lowest point, `height`, at `middle`. 7.5625 is 2.75 squared, so the
    // first arc reaches 1 at exactly 1 / 2.75. The later arcs are 1 at both their edges: the
    // second gives 0.25 + 0.75. Changing one number alone would make the curve jump.
    const auto arc = [&](double middle, double height) {
        const double w = u - middle;
        return c * (7.5625 * w * w + height) + b;
    };
    if (u < 1 / 2.75) {
        return arc(0, 0);
    }
    if (u < 2 / 2.75) {
        return arc(1.5 / 2.75, 0.75);
    }
    if (u < 2.5 / 2.75) {
        return arc(2.25 / 2.75, 0.9375);
    }
    // Also serves t = d, where 0.015625 + 0.984375 gives the full change.
    return arc(2.625 / 2.75, 0.984375);
}

double easeInOutBounce(double t, double b, double c, double d) {
    if (t < d / 2) {
        // The single bounce runs from 0 over the full change and is halved afterwards, with `b`
        // added outside the halving.
        return easeInBounce(t * 2, 0, c, d) * 0.5 + b;
    }
    return easeOutBounce(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

double easeOutInBounce(double t, double b, double c, double d) {
    return outThenIn(easeOutBounce, easeInBounce, t, b, c, d);
}

}  // namespace base
