// Gathers quads that share their GL state into as few draw calls as their order allows.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "host/video/bitmap.h"
#include "host/video/shaders.h"

namespace host {

/// Where on the surface quads show, in pixels from its top-left corner.
struct PixelClip {
    struct Mask {
        unsigned texture = 0;
        engine::Box coordinates;
        /// From pixels to fractions of the mask.
        engine::Transform toMask;

        bool operator==(const Mask&) const = default;
    };

    engine::Box box;
    std::vector<Mask> masks;

    bool operator==(const PixelClip&) const = default;
};

struct Quad {
    /// In order round the edge.
    std::array<Vertex, 4> corners;
    unsigned texture = 0;
    bool multiplies = false;
    bool isFiltered = false;
    /// Covers what lies beneath wholly wherever it shows, so that it needs no blending.
    bool isOpaque = false;
};

/// Needs its GL context to be current.
class Batcher {
public:
    Batcher();

    /// Everything of the surface may be drawn on.
    void begin(PixelSize surface);
    /// From now on nothing is drawn outside this rectangle of whole pixels.
    void setArea(const engine::Box& area);
    /// Paints the area black.
    void clear();
    void setClip(const PixelClip& clip);
    void add(const Quad& quad);
    /// Draws what has been gathered.
    void flush();
    /// Puts these rectangles of the texture, which has the surface's size, on the same pixels of the surface as they
    /// are.
    void copy(unsigned texture, std::span<const engine::Box> rectangles);

    /// Since `begin`.
    [[nodiscard]] int drawCalls() const { return drawCalls_; }

private:
    void applyClip(const Shader& shader) const;
    /// Met with the area.
    void scissor(const engine::Box& box) const;
    void setBlending(bool blends);

    Shaders shaders_;
    PixelSize surface_;
    engine::Box area_;
    PixelClip clip_;
    int drawCalls_ = 0;

    std::vector<Vertex> vertices_;
    unsigned texture_ = 0;
    bool multiplies_ = false;
    bool hasFiltered_ = false;
    bool blends_ = true;
    bool copies_ = false;
    /// So that it is switched only when it changes.
    bool blendingIsOn_ = true;
    /// Pixels covered by the batch's quads without a filter.
    double plainArea_ = 0;
};

}  // namespace host
