/*
 * Computes points, distances and angles, and applies small changes of scale, position and parent
 * to display objects. The sums keep no state; the display helpers act directly on the objects they
 * are given.
 */
#include "kit/geometry.h"

#include <cmath>
#include <numbers>

#include "engine/scope.h"
#include "engine/stage.h"

namespace kit {

Vec2 findXYPointAroundCircle(double angle, double radius, double offsetAngle) {
    const double radians = (angle + offsetAngle) * std::numbers::pi / 180;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

// The fraction isn't clamped, so values outside 0 to 1 land beyond the ends. From (0, 0) to (8,
// 4), 0.25 gives (2, 1).
Vec2 findPointAlongLine(double fraction, Vec2 from, Vec2 to) {
    return from - (from - to) * fraction;
}

double distanceBetween(Vec2 a, Vec2 b, bool squared) {
    const Vec2 way = a - b;
    const double square = way.x * way.x + way.y * way.y;
    // The squared form saves the root, but must be compared with a squared limit: for (0, 0) and
    // (3, 4) it is 25, not 5.
    return squared ? square : std::sqrt(square);
}

double degreesMoving(double radius, double units) {
    // Arc length over radius is the angle in radians: 50 units at radius 100 are 0.5, about 28.6
    // degrees. The radius must not be 0.
    return units / radius * 180 / std::numbers::pi;
}

bool checkForHit(Vec2 point, const Node& object) {
    return object.contentBounds().contains(point);
}

void scaleObjectToObject(Node& object, const Node& target) {
    const Vec2 size = object.size();
    // Guards the divisions; an object without width or height keeps its scale.
    if (size.x > 0 && size.y > 0) {
        object.xScale = target.size().x / size.x;
        object.yScale = target.size().y / size.y;
    }
}

void growAndShrinkObject(Node& object) {
    constexpr auto easing = engine::Ease::inOutExpo;
    object.scope().transition(object, {.scale = 1.5, .time = 100ms, .easing = easing});
    // The delay equals the first transition's time, so shrinking starts when growing ends. Change
    // both together.
    object.scope().transition(object, {.scale = 1, .time = 300ms, .delay = 100ms, .easing = easing});
}

void insertToGroupRelitive(Group& group, Node& object) {
    group.insert(object);
    object.setPosition(object.position() - group.position());
}

Color randomLightColor(base::Random& random) {
    const auto component = [&] { return 0.5 + 0.5 * random.fraction(); };
    return {component(), component(), component()};
}

Ref<engine::Rect> buildBoxAtPoint(Group& parent, Vec2 position, double size, Color color) {
    Ref<engine::Rect> box = parent.add<engine::Rect>(Vec2{size, size}, color);
    box->setPosition(position);
    return box;
}

Ref<engine::Rect> replaceObjectWithBox(const Node& object) {
    const Box bounds = object.contentBounds();
    Ref<engine::Rect> box = buildBoxAtPoint(object.stage().root(), bounds.topLeft());
    box->setSize(bounds.size());
    return box;
}

}  // namespace kit
