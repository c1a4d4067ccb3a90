// Pixels in memory, and the PNG files they come from and go to.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

namespace host {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The colour is premultiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// The most that any colour channel of the two differs by, out of 255.
[[nodiscard]] inline int levelsApart(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// Rows run from the top down.
struct Bitmap {
    PixelSize size;
    std::vector<Pixel> pixels;

    explicit Bitmap(PixelSize size = {}, Pixel fill = {})
        : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

    [[nodiscard]] Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
};

[[nodiscard]] std::optional<Bitmap> loadPng(const std::filesystem::path& file);

/// Writes the channels as they are, which suits opaque pictures. Throws when the file cannot be written.
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace host
