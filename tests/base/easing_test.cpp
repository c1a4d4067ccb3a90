/*
 * Checks the easing curves, which take the time t, start b, change c and duration d. A table lists
 * each family's four variants as plain function pointers, and one test puts every row through the
 * same checks of value, ends and symmetry. The other tests pin single values that such general
 * rules would miss, such as correction terms, times past the end and custom spring settings.
 */
#include "base/easing.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using Curve = double (*)(double, double, double, double);

// Elastic and back curves take a fifth argument, so these wrappers fill in its default to fit the
// Curve signature.
template <auto curve>
double elastic(double t, double b, double c, double d) {
    return curve(t, b, c, d, {});
}

template <auto curve>
double back(double t, double b, double c, double d) {
    return curve(t, b, c, d, defaultOvershoot);
}

struct Family {
    const char* name;
    Curve in, out, inOut, outIn;
    double inAtQuarter;  ///< Of the unit curve.
    // Expo needs 0.041 because its ease-in ends at 0.999 of the change: with c = 40 it misses the
    // end by 0.04.
    double tolerance = 1e-9;
};

const Family families[] = {
    {"Sine", easeInSine, easeOutSine, easeInOutSine, easeOutInSine, 0.0761204674887},
    {"Quad", easeInQuad, easeOutQuad, easeInOutQuad, easeOutInQuad, 1.0 / 16},
    {"Cubic", easeInCubic, easeOutCubic, easeInOutCubic, easeOutInCubic, 1.0 / 64},
    {"Quart", easeInQuart, easeOutQuart, easeInOutQuart, easeOutInQuart, 1.0 / 256},
    {"Quint", easeInQuint, easeOutQuint, easeInOutQuint, easeOutInQuint, 1.0 / 1024},
    {"Expo", easeInExpo, easeOutExpo, easeInOutExpo, easeOutInExpo, 0.004524271728, 0.041},
    {"Circ", easeInCirc, easeOutCirc, easeInOutCirc, easeOutInCirc, 0.0317541634481},
    {"Elastic", elastic<easeInElastic>, elastic<easeOutElastic>, elastic<easeInOutElastic>, elastic<easeOutInElastic>,
     -0.005524271728},
    {"Back", back<easeInBack>, back<easeOutBack>, back<easeInOutBack>, back<easeOutInBack>, -0.0641365625},
    {"Bounce", easeInBounce, easeOutBounce, easeInOutBounce, easeOutInBounce, 0.02734375},
};

TEST(Easing, EveryFamilyHasItsShapeEndsAndSymmetry) {
    constexpr double b = 7, c = 40, d = 8;
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        // t = 2 is a quarter of d = 8. For Quad this gives 7 + 40 / 16 = 9.5.
        EXPECT_NEAR(family.in(2, b, c, d), b + c * family.inAtQuarter, 1e-9);
        for (const Curve curve : {family.in, family.out, family.inOut, family.outIn}) {
            EXPECT_NEAR(curve(0, b, c, d), b, 1e-9);
            EXPECT_NEAR(curve(d, b, c, d), b + c, family.tolerance);
        }
        for (double t = 0.5; t < d; t += 0.5) {
            // Out is in turned about the midpoint, so values at mirrored times add up to b + (b +
            // c) = 54. The inOut and outIn curves mirror themselves in the same way.
            EXPECT_NEAR(family.in(t, b, c, d) + family.out(d - t, b, c, d), 2 * b + c, family.tolerance);
            EXPECT_NEAR(family.inOut(t, b, c, d) + family.inOut(d - t, b, c, d), 2 * b + c, family.tolerance);
            EXPECT_NEAR(family.outIn(t, b, c, d) + family.outIn(d - t, b, c, d), 2 * b + c, family.tolerance);
        }
    }
}

TEST(Easing, ExponentialCurvesKeepTheirCorrectionTerms) {
    EXPECT_DOUBLE_EQ(easeInExpo(1, 0, 1, 1), 0.999);
    // Just after the start the curve is 2^-10 - 0.001, slightly below zero, although t = 0 itself
    // gives exactly the start.
    EXPECT_NEAR(easeInExpo(1e-12, 0, 1, 1), -0.0000234, 1e-7);
    EXPECT_NEAR(easeOutExpo(0.999, 0, 1, 1), 1.0000157, 1e-7);
    EXPECT_EQ(easeOutExpo(1, 0, 1, 1), 1);
    EXPECT_EQ(easeInOutExpo(1, 0, 1, 1), 1);
}

TEST(Easing, NothingIsClampedAndAWideSpringSwingsFurther) {
    // Twice the duration gives twice the change: 198 / 99 * 330 = 660.
    EXPECT_EQ(easeNone(198, 0, 330, 99), 660);
    EXPECT_EQ(easeOutSine(900, 1800, 4200, 900), 6000);
    EXPECT_NEAR(easeInBack(0.42, 0, 1, 1, defaultOvershoot), -0.1, 1e-3);
    // The swing past the end is 2 * 2^-2.5 * sin(120°), about 0.306.
    EXPECT_NEAR(easeOutElastic(0.25, 0, 1, 1, {.amplitude = 2, .period = 0.6}), 1 + 0.3061862178, 1e-9);
}

}  // namespace
}  // namespace base
