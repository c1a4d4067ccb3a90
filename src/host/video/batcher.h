// Gathers quads that share their GL state into as few draw calls as their order allows.
#pragma once

#include <array>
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
};

/// Needs its GL context to be current.
class Batcher {
public:
    Batcher();

    /// Paints the surface black.
    void begin(PixelSize surface);
    void setClip(const PixelClip& clip);
    void add(const Quad& quad);
    /// Draws what has been gathered.
    void flush();

    /// Since `begin`.
    [[nodiscard]] int drawCalls() const { return drawCalls_; }

private:
    void applyClip(const Shader& shader) const;

    Shaders shaders_;
    PixelSize surface_;
    PixelClip clip_;
    int drawCalls_ = 0;

    std::vector<Vertex> vertices_;
    unsigned texture_ = 0;
    bool multiplies_ = false;
    bool hasFiltered_ = false;
    /// Pixels covered by the batch's quads without a filter.
    double plainArea_ = 0;
};

}  // namespace host
