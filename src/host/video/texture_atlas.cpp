#include "host/video/texture_atlas.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace host {
namespace {

constexpr int preferredPageSide = 4096;
/// Shelf heights are multiples of this, so that bitmaps of about one height share a shelf.
constexpr int shelfStep = 16;

engine::Box texels(int left, int top, PixelSize size) {
    return engine::Box::at({static_cast<double>(left), static_cast<double>(top)},
                           {static_cast<double>(size.width), static_cast<double>(size.height)});
}

}  // namespace

Patch Patch::part(const engine::Box& fractions) const {
    const engine::Box inner{area.left + fractions.left * area.width(), area.top + fractions.top * area.height(),
                            area.left + fractions.right * area.width(), area.top + fractions.bottom * area.height()};
    return {texture, textureSize, inner};
}

Patch Patch::inset() const {
    const engine::Vec2 size{std::max(area.width() - 1, 0.0), std::max(area.height() - 1, 0.0)};
    return {texture, textureSize, engine::Box::around(area.centre(), size)};
}

engine::Box Patch::coordinates() const {
    const auto [width, height] = textureSize;
    return {area.left / width, area.top / height, area.right / width, area.bottom / height};
}

TextureAtlas::TextureAtlas() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
    pageSide_ = std::min(largestSide_, preferredPageSide);
}

std::optional<Patch> TextureAtlas::add(const Bitmap& bitmap) {
    const PixelSize size = bitmap.size;
    if (bitmap.pixels.empty() || std::max(size.width, size.height) > largestSide_) {
        return std::nullopt;
    }
    const bool isSmall = size.width <= pageSide_ / 2 && size.height <= pageSide_ / 4;
    const Patch patch = isSmall ? placeOnPage(size) : Patch{createTexture(size), size, texels(0, 0, size)};
    glBindTexture(GL_TEXTURE_2D, patch.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<int>(patch.area.left), static_cast<int>(patch.area.top), size.width,
                    size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return patch;
}

void TextureAtlas::clear() {
    glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
    textures_.clear();
    shelves_.clear();
    bytes_ = 0;
}

Patch TextureAtlas::placeOnPage(PixelSize size) {
    Shelf& shelf = shelfFor(size);
    const Patch patch{shelf.page, {pageSide_, pageSide_}, texels(shelf.filled, shelf.top, size)};
    shelf.filled += size.width;
    return patch;
}

TextureAtlas::Shelf& TextureAtlas::shelfFor(PixelSize size) {
    const int height = (size.height + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= height && shelf.height < 2 * height && shelf.filled + size.width <= pageSide_) {
            return shelf;
        }
    }
    if (!shelves_.empty()) {
        const Shelf last = shelves_.back();
        if (const int top = last.top + last.height; top + height <= pageSide_) {
            return shelves_.emplace_back(Shelf{.page = last.page, .top = top, .height = height});
        }
    }
    return shelves_.emplace_back(Shelf{.page = createTexture({pageSide_, pageSide_}), .height = height});
}

unsigned TextureAtlas::createTexture(PixelSize size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    textures_.push_back(texture);
    bytes_ += sizeof(Pixel) * size.width * size.height;
    return texture;
}

}  // namespace host
