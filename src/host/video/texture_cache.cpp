#include "host/video/texture_cache.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

std::filesystem::path variantFile(std::filesystem::path file, int variant) {
    if (variant > 1) {
        file.replace_filename(fmt::format("{}-x{}{}", file.stem().string(), variant, file.extension().string()));
    }
    return file;
}

}  // namespace

TextureCache::TextureCache(std::filesystem::path dataDirectory, FontLibrary& fonts, const base::Log& log)
    : dataDirectory_(std::move(dataDirectory)), fonts_(fonts), log_(log) {}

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
        entry.ticket = atlas_.add(bitmap);
        patch = entry.ticket ? atlas_.use(*entry.ticket) : std::nullopt;
    }
    if (patch) {
        patch->isOpaque = entry.isOpaque;
    }
    return patch;
}

std::optional<Patch> TextureCache::picture(std::string_view path, int variant) {
    auto variants = pictures_.find(path);
    if (variants == pictures_.end()) {
        variants = pictures_.try_emplace(std::string(path)).first;
    }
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
        entry.offset = drawn.offset;
        return std::move(drawn.bitmap);
    });
    return {patch, entry.offset};
}

Patch TextureCache::white() {
    return patchOf(white_, [] { return Bitmap({3, 3}, {255, 255, 255, 255}); })->part({0.5, 0.5, 0.5, 0.5});
}

}  // namespace host
