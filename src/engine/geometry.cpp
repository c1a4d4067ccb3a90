/*
 * Does the arithmetic of boxes and affine transforms, where composing, inverting and mapping boxes
 * all rest on mapping single points.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// An empty box still counts: uniting a default box with one elsewhere stretches the result to the
// origin.
Box Box::united(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Box Box::intersected(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Transform Transform::place(Vec2 position, Vec2 scale, double degrees) {
    if (degrees == 0) {
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    }
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // With y pointing down, 90 degrees takes (1, 0) to (0, 1), which is clockwise on screen.
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Box Transform::operator()(const Box& box) const {
    // Absolute values keep the edges in order under mirroring and turning: a 10 by 4 box turned by
    // 90 degrees becomes 4 by 10.
    const Vec2 reach{std::abs(a * box.width()) + std::abs(c * box.height()),
                     std::abs(b * box.width()) + std::abs(d * box.height())};
    return Box::around((*this)(box.centre()), reach);
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner offset goes through the whole outer map, while the other four numbers combine
    // without any offset.
    const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

std::optional<Transform> Transform::inverse() const {
    const double determinant = a * d - b * c;
    // Only an exact zero is refused; a tiny scale gives a huge inverse.
    if (determinant == 0) {
        return std::nullopt;
    }
    const Transform linear{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // Mapping moved last, so the inverse takes the move back first.
    return linear * shift({-tx, -ty});
}

}  // namespace engine
