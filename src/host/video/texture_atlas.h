// Keeps bitmaps side by side in one GL texture, so that they draw in one call and take a fixed amount of memory.
// When it is full, those that have been out of use for longest make room.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include <numbers>

#include "engine/geometry.h"
#include "host/video/bitmap.h"
#include "host/video/cell_grid.h"

namespace host {

/// Where a bitmap lies in a texture.
struct Patch {
    unsigned texture = 0;
    PixelSize textureSize;
    /// In texels.
    engine::Box area;
    /// The texels of the whole bitmap, of which `area` is a part: all that a filter may read of it.
    engine::Box bounds;
    /// Whether every texel of the bitmap is opaque. The atlas leaves it false.
    bool isOpaque = false;
    /// How far from the bitmap's middle its visible texels reach, in halves of its width and height: the square root
    /// of 2 when they fill its corners, less for a round glow. The atlas leaves it at the most; a part has it at most.
    double reach = std::numbers::sqrt2;

    /// The part at these fractions of the bitmap.
    [[nodiscard]] Patch part(const engine::Box& fractions) const;
    /// Half a texel smaller all round, which keeps the filter from reading the neighbours. A part narrower than a texel
    /// shrinks to its middle, kept half a texel inside the bitmap.
    [[nodiscard]] Patch inset() const;
    /// Whether the edges fall on the borders between texels, where a picture shown texel for pixel is sampled at their
    /// middles.
    [[nodiscard]] bool hasWholeEdges() const;
    /// In fractions of the texture.
    [[nodiscard]] engine::Box coordinates() const;
};

/// A texture of this size, clamped at its edges, whose texels are not yet set. `isSmooth` filters it linearly, else it
/// gives the nearest texel. Needs a GL context to be current.
[[nodiscard]] unsigned createTexture(PixelSize size, bool isSmooth);

/// Needs its GL context to be current. The textures end with `reset` or with the context.
class TextureAtlas {
public:
    /// Names a bitmap. Never used twice.
    using Ticket = std::int64_t;

    TextureAtlas();

    /// Drops everything, and takes a page of the size that suits pictures of this variant. Comes before all else.
    void reset(int variant);
    /// What the last frame used stays through this one.
    void beginFrame();

    /// Nothing when the bitmap is empty, or larger than any texture can be.
    [[nodiscard]] std::optional<Ticket> add(const Bitmap& bitmap);
    /// Nothing once the bitmap has had to make room.
    [[nodiscard]] std::optional<Patch> use(Ticket ticket);

private:
    struct Resident {
        Patch patch;
        /// None for a bitmap that found no room on the page, and has a texture of its own while it is in use.
        std::optional<CellBlock> block;
        CellGrid::Time lastUse = CellGrid::never;
    };

    [[nodiscard]] Resident place(PixelSize size);
    void evictIf(const std::function<bool(const Resident&)>& mustGo);

    int largestSide_ = 0;
    int cellSide_ = 0;
    PixelSize pageSize_;
    unsigned page_ = 0;
    CellGrid grid_;
    std::unordered_map<Ticket, Resident> residents_;
    Ticket lastTicket_ = 0;
    CellGrid::Time frame_ = 1;
};

}  // namespace host
