// One frame's picture as plain data, back to front: all that a renderer needs to know of the engine.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/fonts.h"
#include "engine/paint.h"

namespace engine {

struct DrawMask {
    /// Empty for no mask. Picture paths in a draw list stay valid for as long as the stage lives.
    std::string_view picture;
    /// From content coordinates to fractions of the picture; outside 0 to 1 nothing shows.
    Transform toPicture;
    bool operator==(const DrawMask&) const = default;
};

/// Limits where items show. Both masks apply; the first is filled first.
struct DrawClip {
    Box box;
    std::array<DrawMask, 2> masks;
    bool operator==(const DrawClip&) const = default;
};

/// Corners run top-left, bottom-left, bottom-right, top-right, in content coordinates.
struct DrawQuad {
    /// Empty for a plain fill.
    std::string_view picture;
    Box region;
    std::array<Vec2, 4> corners;
    /// Perspective weights: interpolate (u q, v q, q) and divide. All 1 unless the quad is distorted.
    std::array<double, 4> q{1, 1, 1, 1};
    Color topColor;
    Color bottomColor;
    Filter filter;
    bool operator==(const DrawQuad&) const = default;
};

/// A disc, or a ring when `innerRadius` is above 0, around the transform's origin.
struct DrawDisc {
    Transform transform;
    double radius = 0;
    double innerRadius = 0;
    Color color;
    bool operator==(const DrawDisc&) const = default;
};

/// One line of UTF-8. The transform's origin is the top-left corner of the line, which is `size` times
/// Fonts::lineHeight high; each character moves the pen on by `size` times Fonts::advance.
struct DrawText {
    Transform transform;
    std::string line;
    Face face = Face::game;
    double size = 0;
    Color color;
    bool operator==(const DrawText&) const = default;
};

struct DrawItem {
    std::variant<DrawQuad, DrawDisc, DrawText> shape;
    BlendMode blendMode = BlendMode::normal;
    /// Index into DrawList::clips.
    size_t clip = 0;
    bool operator==(const DrawItem&) const = default;
};

/// Two equal lists draw the same picture. The background is black.
struct DrawList {
    Box visibleArea;
    std::vector<DrawClip> clips;
    std::vector<DrawItem> items;
    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
