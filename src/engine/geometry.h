// Points, boxes, colours and affine transforms, in content units with y pointing down.
#pragma once

#include <optional>

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    bool operator==(const Vec2&) const = default;
};

/// An upright box, by its edges.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Box at(Vec2 topLeft, Vec2 size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
    }
    static constexpr Box around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 topLeft() const { return {left, top}; }
    constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    [[nodiscard]] Box united(const Box& other) const;
    /// Empty when the two do not overlap.
    [[nodiscard]] Box intersected(const Box& other) const;
    bool operator==(const Box&) const = default;
};

/// Components are fractions from 0 to 1; alpha is not premultiplied.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color bytes(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Transform shift(Vec2 offset) { return {.tx = offset.x, .ty = offset.y}; }
    /// Scales, then turns clockwise by `degrees`, then moves.
    static Transform place(Vec2 position, Vec2 scale, double degrees);

    constexpr Vec2 operator()(Vec2 point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright box around the mapped one.
    Box operator()(const Box& box) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// Nothing when a scale is zero.
    std::optional<Transform> inverse() const;
    bool operator==(const Transform&) const = default;
};

}  // namespace engine
