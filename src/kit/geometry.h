// Small sums on points, and small things done to display objects.
#pragma once

#include "base/random.h"
#include "kit/vocabulary.h"

namespace kit {

/// Relative to the circle's centre; angles are degrees, clockwise from the right.
[[nodiscard]] Vec2 findXYPointAroundCircle(double angle, double radius, double offsetAngle = 0);
[[nodiscard]] Vec2 findPointAlongLine(double fraction, Vec2 from, Vec2 to);
[[nodiscard]] double distanceBetween(Vec2 a, Vec2 b, bool squared = false);
/// The turn in degrees that moves a point so far from the centre by so many units.
[[nodiscard]] double degreesMoving(double radius, double units);

/// Whether a point in content coordinates lies on the object as displayed, edges included.
[[nodiscard]] bool checkForHit(Vec2 point, const Node& object);

/// Scales the object to the target's unscaled width and height.
void scaleObjectToObject(Node& object, const Node& target);

/// One quick pulse, to half again its size and back to scale 1.
void growAndShrinkObject(Node& object);

/// Moves an object into a group and by minus the group's position, so that it stays put beside that group.
void insertToGroupRelitive(Group& group, Node& object);

inline constexpr Color boxFill = Color::grey(0.85);

/// For telling boxes apart.
[[nodiscard]] Color randomLightColor(base::Random& random);

/// A plain square. Lists put a hidden one after their last entry so that they scroll past it.
Ref<engine::Rect> buildBoxAtPoint(Group& parent, Vec2 position, double size = 10, Color color = boxFill);

/// Shows the room that an object takes: a box of its size on screen, centred on its top-left corner.
Ref<engine::Rect> replaceObjectWithBox(const Node& object);

}  // namespace kit
