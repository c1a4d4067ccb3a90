#include "host/video/texture_atlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace host {
namespace {

// At variant 2 the page is 4096 by 3072 pixels, or 50 MB: room for a battle, the menus and the backpack together.
constexpr int cellsAcross = 128;
constexpr int cellsDown = 96;
constexpr int plainCellSide = 16;

engine::Box texels(int left, int top, PixelSize size) {
    return engine::Box::at({static_cast<double>(left), static_cast<double>(top)},
                           {static_cast<double>(size.width), static_cast<double>(size.height)});
}

}  // namespace

unsigned createTexture(PixelSize size, bool isSmooth) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint filter = isSmooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

Patch Patch::part(const engine::Box& fractions) const {
    const engine::Box inner{area.left + fractions.left * area.width(), area.top + fractions.top * area.height(),
                            area.left + fractions.right * area.width(), area.top + fractions.bottom * area.height()};
    return {texture, textureSize, inner, isOpaque};
}

Patch Patch::inset() const {
    const engine::Vec2 size{std::max(area.width() - 1, 0.0), std::max(area.height() - 1, 0.0)};
    return {texture, textureSize, engine::Box::around(area.centre(), size), isOpaque};
}

engine::Box Patch::coordinates() const {
    const auto [width, height] = textureSize;
    return {area.left / width, area.top / height, area.right / width, area.bottom / height};
}

TextureAtlas::TextureAtlas() : grid_(cellsAcross, cellsDown) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
}

void TextureAtlas::reset(int variant) {
    evictIf([](const Resident&) { return true; });
    glDeleteTextures(1, &page_);
    cellSide_ = std::min(plainCellSide * variant, largestSide_ / cellsAcross);
    pageSize_ = {cellsAcross * cellSide_, cellsDown * cellSide_};
    page_ = createTexture(pageSize_, true);
}

void TextureAtlas::beginFrame() {
    evictIf([this](const Resident& resident) { return !resident.block && resident.lastUse < frame_; });
    ++frame_;
}

std::optional<TextureAtlas::Ticket> TextureAtlas::add(const Bitmap& bitmap) {
    const PixelSize size = bitmap.size;
    if (bitmap.pixels.empty() || std::max(size.width, size.height) > largestSide_) {
        return std::nullopt;
    }
    residents_.emplace(++lastTicket_, place(size));
    const Patch patch = use(lastTicket_).value();
    glBindTexture(GL_TEXTURE_2D, patch.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<int>(patch.area.left), static_cast<int>(patch.area.top), size.width,
                    size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return lastTicket_;
}

std::optional<Patch> TextureAtlas::use(Ticket ticket) {
    const auto found = residents_.find(ticket);
    if (found == residents_.end()) {
        return std::nullopt;
    }
    auto& [patch, block, lastUse] = found->second;
    if (std::exchange(lastUse, frame_) != frame_ && block) {
        grid_.mark(*block, frame_);
    }
    return patch;
}

TextureAtlas::Resident TextureAtlas::place(PixelSize size) {
    const auto cells = [this](int pixels) { return (pixels + cellSide_ - 1) / cellSide_; };
    const std::optional<CellBlock> block = grid_.stalestBlock(cells(size.width), cells(size.height), frame_ - 1);
    if (!block) {
        return {.patch = {createTexture(size, true), size, texels(0, 0, size)}};
    }
    evictIf([&](const Resident& resident) { return resident.block && resident.block->overlaps(*block); });
    return {.patch = {page_, pageSize_, texels(block->left * cellSide_, block->top * cellSide_, size)}, .block = block};
}

void TextureAtlas::evictIf(const std::function<bool(const Resident&)>& mustGo) {
    for (auto entry = residents_.begin(); entry != residents_.end();) {
        const Resident& resident = entry->second;
        if (!mustGo(resident)) {
            ++entry;
            continue;
        }
        if (resident.block) {
            grid_.mark(*resident.block, CellGrid::never);
        } else {
            glDeleteTextures(1, &resident.patch.texture);
        }
        entry = residents_.erase(entry);
    }
}

}  // namespace host
