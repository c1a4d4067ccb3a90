/*
 * Converts between PNG files and bitmaps by way of SDL surfaces, which free themselves on every
 * path out. Loading multiplies the colours by their alpha; saving does not undo that.
 */
#include "host/video/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>

namespace host {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Adding 127 rounds to the nearest level: 201 at alpha 128 gives 25855 / 255 = 101, where plain
// division would give 100.
std::uint8_t times(std::uint8_t component, std::uint8_t alpha) {
    return static_cast<std::uint8_t>((component * alpha + 127) / 255);
}

}  // namespace

std::optional<Bitmap> loadPng(const std::filesystem::path& file) {
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    // RGBA32 puts the bytes in the order r, g, b, a on any machine, as the loop below reads them.
    // A failed conversion leaves null, which the next check catches.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Bitmap bitmap({surface->w, surface->h});
    Pixel* target = bitmap.pixels.data();
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by the pitch, since SDL may pad them beyond the width.
        const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, source += sizeof(Pixel)) {
            const std::uint8_t alpha = source[3];
            *target++ = {times(source[0], alpha), times(source[1], alpha), times(source[2], alpha), alpha};
        }
    }
    return bitmap;
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const auto [width, height] = bitmap.size;
    // SDL only reads the pixels.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), width, height,
                                                             32, width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace host
