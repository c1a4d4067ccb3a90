// Draws the engine's draw lists with OpenGL ES 2.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/draw_list.h"
#include "host/video/batcher.h"
#include "host/video/damage.h"
#include "host/video/kept_frame.h"
#include "host/video/texture_cache.h"

namespace host {

/// From content coordinates to the pixels of a surface that shows all of `visibleArea` in its middle.
[[nodiscard]] engine::Transform fitInto(const engine::Box& visibleArea, PixelSize surface);

/// The picture variant for so many pixels a content unit: the "-x4" file from four, the "-x2" file from two, else the
/// plain one (1).
[[nodiscard]] int variantFor(double pixelsPerUnit);

/// Needs one and the same GL context to be current whenever it is made or called. It keeps the frame that it drew, and
/// paints anew only the part of the next one that differs from it, unless that is most of the surface.
class Renderer {
public:
    Renderer(std::filesystem::path dataDirectory, FontLibrary& fonts, const base::Log& log);

    /// Leaves the list's picture on the surface. Returns the number of draw calls it took.
    int draw(const engine::DrawList& list, PixelSize surface);

    /// Every frame is then painted whole, straight onto the surface, as a yardstick for the partial frames.
    void setDrawsWhole(bool drawsWhole) { drawsWhole_ = drawsWhole; }
    /// The share of the surface that the last `draw` painted anew: 0 for none of it, 1 for all.
    [[nodiscard]] double redrawnShare() const { return redrawnShare_; }
    /// The next `draw` paints the whole surface, as after a lost context or when the window has been uncovered.
    void invalidate() { isInvalid_ = true; }

    /// Call it after a `draw`, whose picture it leaves as it is. A graphics driver can take several frames' time over
    /// the first use of a shader, so each call tries out one more, and none is new by the time of a battle.
    void rehearse();

    /// What the last `draw` has left on the surface.
    [[nodiscard]] Bitmap readPixels() const;

private:
    /// In pixels: top-left, bottom-left, bottom-right, top-right.
    using Corners = std::array<engine::Vec2, 4>;

    /// Where a quad's picture lies on the surface.
    struct Placed {
        Corners corners;
        Patch patch;
    };

    struct PathHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
    };

    [[nodiscard]] PixelClip pixelClip(const engine::DrawClip& clip, const engine::Box& visibleArea);
    [[nodiscard]] std::optional<Patch> patchFor(const engine::DrawQuad& quad, const Corners& corners);
    [[nodiscard]] std::optional<Placed> place(const engine::DrawQuad& quad);
    template <class Use>
    void forEachGlyph(const engine::DrawText& text, Use use);

    /// Finds the pixels that each item may touch, and those that it hides.
    void trace(const engine::DrawList& list);
    [[nodiscard]] engine::Box boundsOf(const engine::DrawDisc& disc) const;
    [[nodiscard]] engine::Box boundsOf(const engine::DrawText& text);
    /// The whole pixels wholly hidden by the item, which are none for most.
    [[nodiscard]] static engine::Box coverOf(const engine::DrawQuad& quad, engine::BlendMode blendMode,
                                             const PixelClip& clip, const Placed& placed);
    /// Whether item `before` of the list drawn last draws what item `after` of this one does.
    [[nodiscard]] bool isSame(std::size_t before, const engine::DrawList& list, std::size_t after) const;
    /// Keeps the list, as the one to compare the next with.
    void remember(const engine::DrawList& list);
    [[nodiscard]] std::string_view kept(std::string_view path);

    /// Paints the area black and draws in it every item that meets it, or all from the last one that hides it.
    void paintArea(const engine::DrawList& list, const engine::Box& area);
    void paint(const engine::DrawQuad& quad, engine::BlendMode blendMode, const PixelClip& clip, const Placed& placed);
    void paint(const engine::DrawDisc& disc, engine::BlendMode blendMode);
    void paint(const engine::DrawText& text, engine::BlendMode blendMode);

    FontLibrary& fonts_;
    TextureCache textures_;
    Batcher batcher_;
    KeptFrame keptFrame_;
    PixelSize surface_;
    engine::Box visibleArea_;
    engine::Transform toPixels_;
    int variant_ = 1;
    std::size_t rehearsed_ = 0;

    bool drawsWhole_ = false;
    bool isInvalid_ = true;
    /// Whether the kept frame lacks what the surface shows.
    bool keptFrameIsStale_ = true;
    double redrawnShare_ = 0;

    /// What was drawn last, with the paths of its pictures in `paths_`, which outlive any stage.
    engine::DrawList shown_;
    std::vector<ItemTrace> shownTraces_;
    std::unordered_set<std::string, PathHash, std::equal_to<>> paths_;

    /// Of the list being drawn, by index.
    std::vector<PixelClip> clips_;
    std::vector<ItemTrace> traces_;
    std::vector<engine::Box> covers_;
    /// Of quads whose pictures are there.
    std::vector<std::optional<Placed>> placed_;
};

}  // namespace host
