// The leaves of the display tree that are not text: images, sprites, rectangles and circles.
#pragma once

#include <array>
#include <string_view>

#include "engine/node.h"
#include "engine/task.h"

namespace engine {

/// A box of paint, centred on its local origin.
class Shape : public Node {
public:
    double width = 0;
    double height = 0;
    /// The colour of a plain shape or a text; the tint of an image.
    Color fill;
    BlendMode blendMode = BlendMode::normal;
    /// Applies to images; a rectangle takes only brightness.
    Filter filter;

    void setSize(Vec2 size);
    std::optional<Box> localBounds() const override { return Box::around({}, {width, height}); }

protected:
    Shape(Group& parent, Vec2 size) : Node(parent), width(size.x), height(size.y) {}
    Vec2 anchorPoint() const override;
};

class Image : public Shape {
public:
    /// Moves the corners, with correct perspective: top-left, bottom-left, bottom-right, top-right.
    std::array<Vec2, 4> cornerOffsets{};

    Image(Group& parent, const Frame& frame) : Image(parent, frame, frame.size) {}
    Image(Group& parent, const Frame& frame, Vec2 size);

    /// Keeps the displayed size.
    void setFrame(const Frame& frame);
    std::string_view picture() const { return picture_; }
    const Box& region() const { return region_; }
    void paint(Painter& painter) const override;

private:
    std::string_view picture_;
    Box region_;
};

struct Sequence {
    /// Frame numbers of the sheet; empty for all of them.
    std::vector<int> frames;
    /// Of one pass.
    Millis time{1000};
    int loopCount = forever;
    std::function<void()> onComplete;
};

/// An image that shows the frames of a sheet, one by one or as a timed sequence.
class Sprite : public Image {
public:
    Sprite(Group& parent, Sheet sheet, int frame = 1);

    /// Stops a running sequence.
    void showFrame(int number);
    void play(Sequence sequence);
    int frameNumber() const { return frameNumber_; }

private:
    void display(int number);

    Sheet sheet_;
    int frameNumber_;
    Task playing_;
};

/// A shape with a line along its edge, half inside and half outside.
class StrokedShape : public Shape {
public:
    double strokeWidth = 0;
    Color strokeColor;

protected:
    using Shape::Shape;
};

class Rect : public StrokedShape {
public:
    /// Makes a vertical gradient, from `fill` at the top to this.
    std::optional<Color> bottomFill;

    Rect(Group& parent, Vec2 size, Color color = {});
    void paint(Painter& painter) const override;
};

class Circle : public StrokedShape {
public:
    Circle(Group& parent, double radius, Color color = {});
    void paint(Painter& painter) const override;
};

}  // namespace engine
