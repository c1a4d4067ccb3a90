// The easing curves, as plain functions.
//
// Each maps a position t from 0 to a length d onto a value that runs from b to b + c. None clamps t. Stamina costs
// and gear levels in saved games come from these curves, so the order of the operations must not change.
#pragma once

#include <optional>

namespace base {

struct Elastic {
    std::optional<double> amplitude;  ///< c when absent or smaller than |c|.
    std::optional<double> period;     ///< A share of d when absent.
};

inline constexpr double defaultOvershoot = 1.70158;

[[nodiscard]] double easeNone(double t, double b, double c, double d);

[[nodiscard]] double easeInSine(double t, double b, double c, double d);
[[nodiscard]] double easeOutSine(double t, double b, double c, double d);
[[nodiscard]] double easeInOutSine(double t, double b, double c, double d);
[[nodiscard]] double easeOutInSine(double t, double b, double c, double d);

[[nodiscard]] double easeInQuad(double t, double b, double c, double d);
[[nodiscard]] double easeOutQuad(double t, double b, double c, double d);
[[nodiscard]] double easeInOutQuad(double t, double b, double c, double d);
[[nodiscard]] double easeOutInQuad(double t, double b, double c, double d);

[[nodiscard]] double easeInCubic(double t, double b, double c, double d);
[[nodiscard]] double easeOutCubic(double t, double b, double c, double d);
[[nodiscard]] double easeInOutCubic(double t, double b, double c, double d);
[[nodiscard]] double easeOutInCubic(double t, double b, double c, double d);

[[nodiscard]] double easeInQuart(double t, double b, double c, double d);
[[nodiscard]] double easeOutQuart(double t, double b, double c, double d);
[[nodiscard]] double easeInOutQuart(double t, double b, double c, double d);
[[nodiscard]] double easeOutInQuart(double t, double b, double c, double d);

[[nodiscard]] double easeInQuint(double t, double b, double c, double d);
[[nodiscard]] double easeOutQuint(double t, double b, double c, double d);
[[nodiscard]] double easeInOutQuint(double t, double b, double c, double d);
[[nodiscard]] double easeOutInQuint(double t, double b, double c, double d);

/// The exponential curves carry small correction terms: easeInExpo ends at b + 0.999 c.
[[nodiscard]] double easeInExpo(double t, double b, double c, double d);
[[nodiscard]] double easeOutExpo(double t, double b, double c, double d);
[[nodiscard]] double easeInOutExpo(double t, double b, double c, double d);
[[nodiscard]] double easeOutInExpo(double t, double b, double c, double d);

[[nodiscard]] double easeInCirc(double t, double b, double c, double d);
[[nodiscard]] double easeOutCirc(double t, double b, double c, double d);
[[nodiscard]] double easeInOutCirc(double t, double b, double c, double d);
[[nodiscard]] double easeOutInCirc(double t, double b, double c, double d);

[[nodiscard]] double easeInElastic(double t, double b, double c, double d, Elastic shape = {});
[[nodiscard]] double easeOutElastic(double t, double b, double c, double d, Elastic shape = {});
[[nodiscard]] double easeInOutElastic(double t, double b, double c, double d, Elastic shape = {});
[[nodiscard]] double easeOutInElastic(double t, double b, double c, double d, Elastic shape = {});

[[nodiscard]] double easeInBack(double t, double b, double c, double d, double s = defaultOvershoot);
[[nodiscard]] double easeOutBack(double t, double b, double c, double d, double s = defaultOvershoot);
[[nodiscard]] double easeInOutBack(double t, double b, double c, double d, double s = defaultOvershoot);
[[nodiscard]] double easeOutInBack(double t, double b, double c, double d, double s = defaultOvershoot);

[[nodiscard]] double easeInBounce(double t, double b, double c, double d);
[[nodiscard]] double easeOutBounce(double t, double b, double c, double d);
[[nodiscard]] double easeInOutBounce(double t, double b, double c, double d);
[[nodiscard]] double easeOutInBounce(double t, double b, double c, double d);

}  // namespace base
