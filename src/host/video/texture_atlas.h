// Puts bitmaps into GL textures: small ones side by side on shared pages, so that they draw in one call.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "host/video/bitmap.h"

namespace host {

/// Where a bitmap lies in a texture.
struct Patch {
    unsigned texture = 0;
    PixelSize textureSize;
    /// In texels.
    engine::Box area;

    /// The part at these fractions of the bitmap.
    [[nodiscard]] Patch part(const engine::Box& fractions) const;
    /// Half a texel smaller all round, which keeps the filter from reading the neighbours.
    [[nodiscard]] Patch inset() const;
    /// In fractions of the texture.
    [[nodiscard]] engine::Box coordinates() const;
};

/// Needs its GL context to be current. The textures end with `clear` or with the context.
class TextureAtlas {
public:
    TextureAtlas();

    /// Nothing when the bitmap is empty, or larger than any texture can be.
    [[nodiscard]] std::optional<Patch> add(const Bitmap& bitmap);

    void clear();
    [[nodiscard]] std::size_t bytes() const { return bytes_; }

private:
    /// A row of a page, filled from the left.
    struct Shelf {
        unsigned page = 0;
        int top = 0;
        int height = 0;
        int filled = 0;
    };

    [[nodiscard]] Patch placeOnPage(PixelSize size);
    [[nodiscard]] Shelf& shelfFor(PixelSize size);
    [[nodiscard]] unsigned createTexture(PixelSize size);

    int largestSide_ = 0;
    int pageSide_ = 0;
    std::vector<unsigned> textures_;
    std::vector<Shelf> shelves_;
    std::size_t bytes_ = 0;
};

}  // namespace host
