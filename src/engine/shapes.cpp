/*
 * Turns images, sprites, rectangles and circles into quads and discs for the painter, in
 * coordinates centred on the shape's own origin. A sprite is an image whose picture is swapped:
 * play() starts a timer on the sprite's scope, and its steps go through display() to setFrame().
 * Painting only reads what the setters and public fields hold, so a change shows at the next
 * paint.
 */
#include "engine/shapes.h"

#include <algorithm>
#include <numeric>

#include "engine/painter.h"
#include "engine/scope.h"
#include "engine/stage.h"

namespace engine {
namespace {

// Top-left, bottom-left, bottom-right, top-right. The corner offsets and perspectiveWeights() rely
// on this order, in which 0 and 2, and 1 and 3, are the diagonals.
std::array<Vec2, 4> cornersOf(const Box& box) {
    return {{{box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}}};
}

DrawQuad plainQuad(const Box& box, Color top, Color bottom) {
    return {.corners = cornersOf(box), .topColor = top, .bottomColor = bottom};
}

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A picture seen in perspective has its centre where the diagonals cross; each corner's weight follows from how
/// that point divides its diagonal. A quad that is not convex has no such view and is mapped flat.
std::array<double, 4> perspectiveWeights(const std::array<Vec2, 4>& corners) {
    const Vec2 first = corners[2] - corners[0];
    const Vec2 second = corners[3] - corners[1];
    const double area = cross(first, second);
    if (area != 0) {
        // The diagonals meet at fraction `s` of the first and `t` of the second. Corners (1,0),
        // (0,2), (4,2), (3,0) give s = 1/3 and t = 2/3, so the weights are 1.5, 3, 3, 1.5; a
        // rectangle gives 2 for each corner.
        const double s = cross(corners[1] - corners[0], second) / area;
        const double t = cross(corners[1] - corners[0], first) / area;
        // The strict limits also keep the divisions below away from zero.
        if (s > 0 && s < 1 && t > 0 && t < 1) {
            return {1 / (1 - s), 1 / (1 - t), 1 / s, 1 / t};
        }
    }
    return {1, 1, 1, 1};
}

}  // namespace

void Shape::setSize(Vec2 size) {
    width = size.x;
    height = size.y;
}

Vec2 Shape::anchorPoint() const {
    // Relative to the centre: in a 100 by 40 shape, an anchor of (0, 0) gives (-50, -20).
    return {(anchor.x - 0.5) * width, (anchor.y - 0.5) * height};
}

Image::Image(Group& parent, const Frame& frame, Vec2 size) : Shape(parent, size) {
    setFrame(frame);
}

void Image::setFrame(const Frame& frame) {
    // Points to the stage's own copy of the path, so `frame` need not outlive this call.
    picture_ = stage().intern(frame.picture);
    region_ = frame.region;
}

void Image::paint(Painter& painter) const {
    if (picture_.empty()) {
        return;
    }
    DrawQuad quad = plainQuad(*localBounds(), fill, fill);
    quad.picture = picture_;
    quad.region = region_;
    quad.filter = filter;
    if (cornerOffsets != std::array<Vec2, 4>{}) {
        std::ranges::transform(quad.corners, cornerOffsets, quad.corners.begin(), std::plus{});
        // Taken from the corners after they have moved, since the weights depend on the final
        // outline.
        quad.q = perspectiveWeights(quad.corners);
    }
    painter.add(quad, blendMode);
}

Sprite::Sprite(Group& parent, Sheet sheet, int frame)
    : Image(parent, sheet.frame(frame)), sheet_(std::move(sheet)), frameNumber_(frame) {}

void Sprite::showFrame(int number) {
    playing_.cancel();
    display(number);
}

// Leaves `playing_` alone, so that the timer's steps can use it without cancelling their own
// sequence.
void Sprite::display(int number) {
    frameNumber_ = number;
    setFrame(sheet_.frame(number));
}

void Sprite::play(Sequence sequence) {
    if (sequence.frames.empty()) {
        // At least one entry, so that front() and the division by `count` below are valid even for
        // a sheet without frames.
        sequence.frames.resize(std::max<size_t>(sheet_.frames.size(), 1));
        std::iota(sequence.frames.begin(), sequence.frames.end(), 1);
    }
    showFrame(sequence.frames.front());
    const int count = static_cast<int>(sequence.frames.size());
    // Three frames looped twice make 6 steps. The first frame shows at once, steps 1 to 5 show the
    // rest, and step 6 calls `onComplete`, so the last frame too stays for a full period.
    const int steps = sequence.loopCount < 1 ? forever : sequence.loopCount * count;
    const Millis period = sequence.time / count;
    auto nextFrame = [this, sequence = std::move(sequence), count, steps, step = 0]() mutable {
        if (++step != steps) {
            display(sequence.frames[step % count]);
        } else if (sequence.onComplete) {
            sequence.onComplete();
        }
    };
    playing_ = scope().every(period, std::move(nextFrame), steps);
}

Rect::Rect(Group& parent, Vec2 size, Color color) : StrokedShape(parent, size) {
    fill = color;
}

void Rect::paint(Painter& painter) const {
    const double light = filter.kind == Filter::Kind::brightness ? filter.amount : 0;
    const auto lit = [light](Color color) { return Color{color.r + light, color.g + light, color.b + light, color.a}; };
    // Brightness goes into the corner colours and leaves alpha as it is; the quad itself carries
    // no filter.
    painter.add(plainQuad(*localBounds(), lit(fill), lit(bottomFill.value_or(fill))), blendMode);
    if (strokeWidth <= 0) {
        return;
    }
    // A stroke of 10 on a width of 100 gives an outer box of 110 and an inner one of 90. A stroke
    // wider than the shape leaves an inner size of zero, not a negative one.
    const Box outer = Box::around({}, {width + strokeWidth, height + strokeWidth});
    const Box inner = Box::around({}, {std::max(width - strokeWidth, 0.0), std::max(height - strokeWidth, 0.0)});
    // The top and bottom bars take the corners and the side bars fit between them, so a
    // translucent stroke is not painted twice anywhere.
    for (const Box& side :
         {Box{outer.left, outer.top, outer.right, inner.top}, Box{outer.left, inner.bottom, outer.right, outer.bottom},
          Box{outer.left, inner.top, inner.left, inner.bottom},
          Box{inner.right, inner.top, outer.right, inner.bottom}}) {
        painter.add(plainQuad(side, strokeColor, strokeColor), blendMode);
    }
}

Circle::Circle(Group& parent, double radius, Color color) : StrokedShape(parent, {2 * radius, 2 * radius}) {
    fill = color;
}

void Circle::paint(Painter& painter) const {
    if (width <= 0) {
        return;
    }
    const double radius = width / 2;
    // The radius comes from the width, and the height is reached by scaling: 100 by 50 gives a
    // disc of radius 50 scaled by 0.5. The stroke is squashed with it. A width of zero has
    // returned above, before this division.
    const Transform squash{.d = height / width};
    painter.add(DrawDisc{squash, radius, 0, fill}, blendMode);
    if (strokeWidth > 0) {
        painter.add(DrawDisc{squash, radius + strokeWidth / 2, std::max(radius - strokeWidth / 2, 0.0), strokeColor},
                    blendMode);
    }
}

}  // namespace engine
