#include "host/video/texture_cache.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

constexpr std::size_t leastBudget = std::size_t{256} << 20;

std::filesystem::path variantFile(std::filesystem::path file, int variant) {
    if (variant > 1) {
        file.replace_filename(fmt::format("{}-x{}{}", file.stem().string(), variant, file.extension().string()));
    }
    return file;
}

}  // namespace

TextureCache::TextureCache(std::filesystem::path dataDirectory, FontLibrary& fonts, const base::Log& log)
    : dataDirectory_(std::move(dataDirectory)), fonts_(fonts), log_(log), budget_(leastBudget) {}

void TextureCache::beginFrame() {
    // What one frame needs must fit with room to spare, or every frame would load it all again.
    if (std::exchange(justEmptied_, false)) {
        budget_ = std::max(leastBudget, 2 * atlas_.bytes());
    }
    if (atlas_.bytes() > budget_) {
        atlas_.clear();
        pictures_.clear();
        glyphs_.clear();
        white_.reset();
        justEmptied_ = true;
    }
}

std::optional<Patch> TextureCache::picture(std::string_view path, int variant) {
    auto variants = pictures_.find(path);
    if (variants == pictures_.end()) {
        variants = pictures_.try_emplace(std::string(path)).first;
    }
    const auto [entry, isNew] = variants->second.try_emplace(variant);
    if (isNew) {
        entry->second = loadPicture(path, variant);
    }
    return entry->second;
}

const TextureCache::Glyph& TextureCache::glyph(engine::Face face, char32_t character, int fontSize) {
    const auto [entry, isNew] = glyphs_.try_emplace({fontSize, face, character});
    if (isNew) {
        const GlyphBitmap drawn = fonts_.rasterize(face, character, fontSize);
        entry->second = {.patch = atlas_.add(drawn.bitmap), .offset = drawn.offset};
    }
    return entry->second;
}

Patch TextureCache::white() {
    if (!white_) {
        white_ = atlas_.add(Bitmap({3, 3}, {255, 255, 255, 255}))->part({0.5, 0.5, 0.5, 0.5});
    }
    return *white_;
}

std::optional<Patch> TextureCache::loadPicture(std::string_view path, int variant) {
    if (const auto bitmap = loadPng(variantFile(dataDirectory_ / path, variant))) {
        if (const auto patch = atlas_.add(*bitmap)) {
            return patch;
        }
    }
    if (variant > 1) {
        return picture(path, variant / 2);
    }
    if (reportedMissing_.emplace(path).second) {
        log_.line("Missing picture {}", path);
    }
    return std::nullopt;
}

}  // namespace host
