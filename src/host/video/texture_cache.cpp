/*
 * Turns picture paths and characters into patches of one shared atlas, reading a file or
 * rasterising when the atlas has no patch for the entry. `picture`, `glyph` and `white` each look
 * up an entry and hand it to `patchOf`, which tries the entry's ticket first and loads on a miss.
 * What a load measures stays with the entry, to be put on patches found later. `beginFrame` goes
 * before a frame's requests, since it readies the atlas and resets it when the variant changes.
 */
#include "host/video/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>
#include <utility>

namespace host {
namespace {

// At variant 2, "art/crest.png" becomes "art/crest-x2.png"; variant 1 is the plain name.
std::filesystem::path variantFile(std::filesystem::path file, int variant) {
    if (variant > 1) {
        file.replace_filename(fmt::format("{}-x{}{}", file.stem().string(), variant, file.extension().string()));
    }
    return file;
}

}  // namespace

TextureCache::TextureCache(std::filesystem::path dataDirectory, FontLibrary& fonts, const base::Log& log)
    : dataDirectory_(std::move(dataDirectory)), fonts_(fonts), log_(log) {}

namespace {

/// How far the visible texels reach from the middle, in halves of the width and height, with a texel to spare for the
/// filter that blends each with its neighbours.
double reachOf(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    if (width < 2 || height < 2) {
        return std::numbers::sqrt2;
    }
    // From the middle to the far side of a texel, and one more for the filter, in halves of the size.
    const auto reach = [](int at, int size) {
        // In a row of 8, texel 7 ends 4 from the middle, so its reach is (4 + 1) / 4 = 1.25.
        return (std::max(std::abs(at - size / 2.0), std::abs(at + 1 - size / 2.0)) + 1) / (size / 2.0);
    };
    const auto isVisible = [](const Pixel& pixel) { return pixel.a != 0; };
    double farthest = 0;
    for (int y = 0; y < height; ++y) {
        // Of a row's visible texels, the first or the last lies farthest from the middle.
        const auto row = std::span(&bitmap.at(0, y), static_cast<std::size_t>(width));
        const auto first = std::ranges::find_if(row, isVisible);
        if (first == row.end()) {
            continue;
        }
        const auto last = std::ranges::find_if(row | std::views::reverse, isVisible);
        const int left = static_cast<int>(first - row.begin());
        const int right = static_cast<int>(last.base() - row.begin()) - 1;
        farthest = std::max(farthest, std::hypot(std::max(reach(left, width), reach(right, width)), reach(y, height)));
    }
    // A corner lies at the square root of 2, which the filter's margin can overshoot. A bitmap
    // with nothing visible gives 0.
    return std::min(farthest, std::numbers::sqrt2);
}

}  // namespace

void TextureCache::beginFrame(int variant) {
    if (std::exchange(variant_, variant) != variant) {
        atlas_.reset(variant);
    }
    atlas_.beginFrame();
}

template <class Load>
std::optional<Patch> TextureCache::patchOf(Entry& entry, Load load) {
    if (!entry.ticket) {
        return std::nullopt;
    }
    std::optional<Patch> patch = atlas_.use(*entry.ticket);
    if (!patch) {
        const Bitmap bitmap = load();
        entry.isOpaque = std::ranges::all_of(bitmap.pixels, [](const Pixel& pixel) { return pixel.a == 255; });
        entry.reach = reachOf(bitmap);
        entry.ticket = atlas_.add(bitmap);
        patch = entry.ticket ? atlas_.use(*entry.ticket) : std::nullopt;
    }
    if (patch) {
        patch->isOpaque = entry.isOpaque;
        patch->reach = entry.reach;
    }
    return patch;
}

std::optional<Patch> TextureCache::picture(std::string_view path, int variant) {
    auto variants = pictures_.find(path);
    if (variants == pictures_.end()) {
        variants = pictures_.try_emplace(std::string(path)).first;
    }
    // Halving goes 4, 2, 1 and ends at 0. Each variant has an entry of its own, so one that gave
    // nothing to draw is not loaded again.
    for (; variant >= 1; variant /= 2) {
        const auto load = [&] { return loadPng(variantFile(dataDirectory_ / path, variant)).value_or(Bitmap()); };
        if (const std::optional<Patch> patch = patchOf(variants->second[variant], load)) {
            return patch;
        }
    }
    if (reportedMissing_.emplace(path).second) {
        log_.line("Missing picture {}", path);
    }
    return std::nullopt;
}

TextureCache::Glyph TextureCache::glyph(engine::Face face, char32_t character, int fontSize) {
    Entry& entry = glyphs_[{fontSize, face, character}];
    const std::optional<Patch> patch = patchOf(entry, [&] {
        GlyphBitmap drawn = fonts_.rasterize(face, character, fontSize);
        // Kept in the entry, so that a glyph found in the atlas without a load still has its
        // offset.
        entry.offset = drawn.offset;
        return std::move(drawn.bitmap);
    });
    return {patch, entry.offset};
}

Patch TextureCache::white() {
    // The result is used unchecked, so this relies on the atlas taking a bitmap of 3 by 3. Full
    // alpha makes the entry count as opaque.
    return patchOf(white_, [] { return Bitmap({3, 3}, {255, 255, 255, 255}); })->part({0.5, 0.5, 0.5, 0.5});
}

}  // namespace host
