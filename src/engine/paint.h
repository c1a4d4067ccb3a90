// What display objects are painted with: frames of pictures, blend modes, filters and masks.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// A rectangle of a picture file. One without a picture draws nothing but still takes up its size.
struct Frame {
    /// Path of the plain variant below the data directory, such as "art/menus/crest.png".
    std::string picture;
    /// Natural size in content units.
    Vec2 size;
    /// In fractions of the picture, so that it suits every resolution variant.
    Box region{0, 0, 1, 1};
};

/// A picture cut into frames, measured in pixels of its plain variant.
struct Sheet {
    std::string picture;
    Vec2 size;
    std::vector<Box> frames;

    /// Frames of one size, left to right and row after row.
    static Sheet regular(std::string picture, Vec2 size, Vec2 frameSize, int numFrames);

    /// Numbered from 1; a number that the sheet lacks gives a frame without a picture.
    Frame frame(int number) const;
    /// Any rectangle of the picture.
    Frame cut(const Box& rectangle) const;
};

enum class BlendMode { normal, add, multiply };

/// Changes a picture's colours before its tint is multiplied in.
struct Filter {
    enum class Kind { none, desaturate, monotone, brightness, hue };

    Kind kind = Kind::none;
    double amount = 0;
    Color color;

    static constexpr Filter greyscale() { return desaturate(1); }
    /// Mixes towards the luminance: 0 changes nothing, 1 leaves no colour.
    static constexpr Filter desaturate(double intensity) { return {Kind::desaturate, intensity}; }
    /// Mixes towards the luminance overlaid with `color`.
    static constexpr Filter monotone(Color color, double intensity = 1) { return {Kind::monotone, intensity, color}; }
    /// Adds `intensity` to every component.
    static constexpr Filter brightness(double intensity) { return {Kind::brightness, intensity}; }
    static constexpr Filter hue(double degrees) { return {Kind::hue, degrees}; }
    bool operator==(const Filter&) const = default;
};

/// A grey picture centred on an object's origin: white shows, black and everything outside it hides.
/// It follows the object, and is placed within it by its own position, scale and rotation.
struct Mask {
    std::string picture;
    Vec2 size;
    Vec2 position;
    Vec2 scale{1, 1};
    double rotation = 0;

    /// From fractions of the picture to the object's local coordinates.
    Transform toObject() const;
};

}  // namespace engine
