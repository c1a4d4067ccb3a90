// Draws the engine's draw lists with OpenGL ES 2.
#pragma once

#include "engine/draw_list.h"
#include "host/video/batcher.h"
#include "host/video/texture_cache.h"

namespace host {

/// From content coordinates to the pixels of a surface that shows all of `visibleArea` in its middle.
[[nodiscard]] engine::Transform fitInto(const engine::Box& visibleArea, PixelSize surface);

/// The picture variant for so many pixels a content unit: the "-x4" file from four, the "-x2" file from two, else the
/// plain one (1).
[[nodiscard]] int variantFor(double pixelsPerUnit);

/// Needs one and the same GL context to be current whenever it is made or called.
class Renderer {
public:
    Renderer(std::filesystem::path dataDirectory, FontLibrary& fonts, const base::Log& log);

    /// Returns the number of draw calls it took.
    int draw(const engine::DrawList& list, PixelSize surface);

    /// Call it after a `draw`, whose picture it leaves as it is. A graphics driver can take several frames' time over
    /// the first use of a shader, so each call tries out one more, and none is new by the time of a battle.
    void rehearse();

    /// What the last `draw` has left on the surface.
    [[nodiscard]] Bitmap readPixels() const;

private:
    /// In pixels: top-left, bottom-left, bottom-right, top-right.
    using Corners = std::array<engine::Vec2, 4>;

    [[nodiscard]] PixelClip pixelClip(const engine::DrawClip& clip, const engine::Box& visibleArea);
    [[nodiscard]] std::optional<Patch> patchFor(const engine::DrawQuad& quad, const Corners& corners);

    void paint(const engine::DrawQuad& quad, engine::BlendMode blendMode);
    void paint(const engine::DrawDisc& disc, engine::BlendMode blendMode);
    void paint(const engine::DrawText& text, engine::BlendMode blendMode);

    FontLibrary& fonts_;
    TextureCache textures_;
    Batcher batcher_;
    PixelSize surface_;
    engine::Transform toPixels_;
    int variant_ = 1;
    std::size_t rehearsed_ = 0;
};

}  // namespace host
