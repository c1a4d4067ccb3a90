/*
 * Packs bitmaps into blocks of cells on one shared page, and gives a bitmap that finds no block a
 * texture of its own. `add` places and uploads a bitmap and returns a ticket, which `use` turns
 * into a patch while stamping the bitmap with the current frame. Those stamps decide what
 * `beginFrame` drops and are passed on to the grid, which picks the block that `place` clears for
 * a newcomer. `reset` has to run first, since it sets the cell size and creates the page.
 */
#include "host/video/texture_atlas.h"

#include <numbers>

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace host {
namespace {

// At variant 2 the page is 4096 by 3072 pixels, or 50 MB: room for a battle, the menus and the backpack together.
constexpr int cellsAcross = 128;
constexpr int cellsDown = 96;
// In pixels at variant 1, where the page is 2048 by 1536.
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
    // ES 2 samples a texture whose sides are not powers of two only if it is clamped and has no
    // mipmap filter; otherwise it reads as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

// The fractions are of `area`, so parts can be taken of parts: the fractions 0.25 to 0.5 of an
// area from 100 to 300 give 150 to 200. `bounds` stays that of the whole bitmap.
Patch Patch::part(const engine::Box& fractions) const {
    const engine::Box inner{area.left + fractions.left * area.width(), area.top + fractions.top * area.height(),
                            area.left + fractions.right * area.width(), area.top + fractions.bottom * area.height()};
    const bool isWhole = fractions == engine::Box{0, 0, 1, 1};
    return {texture, textureSize, inner, bounds, isOpaque, isWhole ? reach : std::numbers::sqrt2};
}

Patch Patch::inset() const {
    // Half a texel in from either edge along one axis, or the middle of a part too narrow for that.
    const auto inward = [](double from, double to, double first, double last) {
        if (to - from >= 1) {
            return std::pair(from + 0.5, to - 0.5);
        }
        // In a bitmap from 10 to 20, a part from 10 to 10.4 has its middle at 10.2, which moves to
        // 10.5. The inner `max` keeps the upper limit from falling below the lower one, which
        // `clamp` does not allow.
        const double middle = std::clamp((from + to) / 2, first + 0.5, std::max(last - 0.5, first + 0.5));
        return std::pair(middle, middle);
    };
    const auto [left, right] = inward(area.left, area.right, bounds.left, bounds.right);
    const auto [top, bottom] = inward(area.top, area.bottom, bounds.top, bounds.bottom);
    return {texture, textureSize, {left, top, right, bottom}, bounds, isOpaque, reach};
}

bool Patch::hasWholeEdges() const {
    // Far below what a filter can tell apart, and far above the rounding of a fraction of the bitmap.
    constexpr double slack = 1e-6;
    return std::ranges::all_of(std::array{area.left, area.top, area.right, area.bottom},
                               [](double edge) { return std::abs(edge - std::round(edge)) < slack; });
}

engine::Box Patch::coordinates() const {
    const auto [width, height] = textureSize;
    return {area.left / width, area.top / height, area.right / width, area.bottom / height};
}

TextureAtlas::TextureAtlas() : grid_(cellsAcross, cellsDown) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
}

void TextureAtlas::reset(int variant) {
    // Evicting first also frees the textures outside the page. `lastTicket_` runs on, so an old
    // ticket finds nothing instead of a new bitmap.
    evictIf([](const Resident&) { return true; });
    glDeleteTextures(1, &page_);
    // If textures may be at most 4096 wide, variant 4 gets cells of 32 pixels instead of 64, so
    // the page still fits.
    cellSide_ = std::min(plainCellSide * variant, largestSide_ / cellsAcross);
    pageSize_ = {cellsAcross * cellSide_, cellsDown * cellSide_};
    page_ = createTexture(pageSize_, true);
}

void TextureAtlas::beginFrame() {
    // Runs before `frame_` advances, so it drops the separate textures that the frame just ended
    // did not use. Bitmaps on the page stay until their cells are needed.
    evictIf([this](const Resident& resident) { return !resident.block && resident.lastUse < frame_; });
    ++frame_;
}

std::optional<TextureAtlas::Ticket> TextureAtlas::add(const Bitmap& bitmap) {
    const PixelSize size = bitmap.size;
    if (bitmap.pixels.empty() || std::max(size.width, size.height) > largestSide_) {
        return std::nullopt;
    }
    residents_.emplace(++lastTicket_, place(size));
    // Marks the new block as used in this frame, so that its stamp is not left at `never`.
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
    // Only the first use in a frame marks the grid; later ones find the stamp already set.
    if (std::exchange(lastUse, frame_) != frame_ && block) {
        grid_.mark(*block, frame_);
    }
    return patch;
}

TextureAtlas::Resident TextureAtlas::place(PixelSize size) {
    // Rounds up: with cells of 32 pixels, 32 pixels take one cell and 33 take two.
    const auto cells = [this](int pixels) { return (pixels + cellSide_ - 1) / cellSide_; };
    const std::optional<CellBlock> block = grid_.stalestBlock(cells(size.width), cells(size.height), frame_ - 1);
    if (!block) {
        return {.patch = {createTexture(size, true), size, texels(0, 0, size), texels(0, 0, size)}};
    }
    // A bitmap that overlaps the block even in one cell goes entirely, and its cells outside the
    // block become free too.
    evictIf([&](const Resident& resident) { return resident.block && resident.block->overlaps(*block); });
    // The area has the bitmap's exact size, not that of its cells, so texels beyond it may be left
    // from earlier bitmaps.
    const engine::Box area = texels(block->left * cellSide_, block->top * cellSide_, size);
    return {.patch = {page_, pageSize_, area, area}, .block = block};
}

void TextureAtlas::evictIf(const std::function<bool(const Resident&)>& mustGo) {
    for (auto entry = residents_.begin(); entry != residents_.end();) {
        const Resident& resident = entry->second;
        if (!mustGo(resident)) {
            ++entry;
            continue;
        }
        // The page is shared, so a bitmap on it gives back only its cells; a separate texture is
        // deleted.
        if (resident.block) {
            grid_.mark(*resident.block, CellGrid::never);
        } else {
            glDeleteTextures(1, &resident.patch.texture);
        }
        entry = residents_.erase(entry);
    }
}

}  // namespace host
