/*
 * Measures and draws single characters through FreeType. Each query first picks the font that has
 * the character, then reads that font's own units for layout or renders it at a pixel size.
 * Measurements come out as fractions of the font size and are cached, while bitmaps are rendered
 * anew on each call. The fonts' size setting is shared state, so rendering sets it before loading
 * a glyph; measuring loads unscaled and does not depend on it.
 */
#include "host/video/font_library.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host {
namespace {

using engine::Face;

// The game face, in fractions of the font size. At this em its characters advance 0.32, as the layouts expect.
constexpr double gameEm = 0.72;
constexpr double gameBaseline = 0.75;
constexpr double outlineWidth = 0.05;

/// Transparent pixels round a glyph, for the texture filter to fade into.
constexpr int rim = 2;

bool isGameFace(Face face) {
    return face == Face::game || face == Face::gameOutline;
}

double emOf(Face face) {
    return isGameFace(face) ? gameEm : 1;
}

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 fixed(double pixels) {
    return std::lround(pixels * 64);
}

FT_Library startFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType does not start");
    }
    return library;
}

/// Grows the glyph's shape outwards by `width` pixels.
void thicken(FT_Library library, FT_Glyph& glyph, double width) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph simply stays at its plain width.
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, fixed(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The first flag picks the outer border; the second frees the old glyph once `glyph`
        // points to the new one.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
}

// FreeType measures `top` upwards from the baseline, while the offset runs down from the top of
// the line. With a baseline at 75, a left of 3 and a top of 50, the offset is (1, 23).
GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph, double baseline) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) {
        return GlyphBitmap();
    }
    Bitmap bitmap({width + 2 * rim, height + 2 * rim});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are `pitch` bytes apart, which may be more than the width.
            const std::uint8_t cover = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            // White with its alpha multiplied in, so all four channels equal the coverage.
            bitmap.at(x + rim, y + rim) = {cover, cover, cover, cover};
        }
    }
    return {std::move(bitmap), {static_cast<double>(glyph.left - rim), baseline - glyph.top - rim}};
}

}  // namespace

// `library_` must be initialised first, since `open` uses it. If a later font fails to open, its
// deleter still frees the faces already opened.
FontLibrary::FontLibrary(const std::filesystem::path& directory)
    : library_(startFreeType(), FT_Done_FreeType),
      game_(open(directory / "LeagueMono-CondensedBold.otf")),
      system_(open(directory / "DejaVuSans.ttf")),
      systemBold_(open(directory / "DejaVuSans-Bold.ttf")),
      wide_{open(directory / "DroidSansFallbackFull.ttf"), open(directory / "Symbola_hint.ttf")} {}

double FontLibrary::advance(Face face, char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace({face, character});
    if (isNew) {
        FT_Face font = fontFor(face, character);
        FT_Fixed units = 0;
        FT_Get_Advance(font, FT_Get_Char_Index(font, character), FT_LOAD_NO_SCALE, &units);
        // The em of the requested face applies even to a fallback font: 600 units of 1000 in the
        // game face give 0.72 * 0.6 = 0.432. A failed query leaves 0, which is cached as well.
        entry->second = emOf(face) * static_cast<double>(units) / font->units_per_EM;
    }
    return entry->second;
}

bool FontLibrary::canDraw(char32_t character) {
    const auto holds = [character](FT_Face font) { return FT_Get_Char_Index(font, character) != 0; };
    return character >= U' ' &&
           (holds(game_) || holds(system_) || holds(systemBold_) || std::ranges::any_of(wide_, holds));
}

engine::Box FontLibrary::ink(Face face, char32_t character) {
    // The outline shares the plain face's box, so its extra width is not included.
    if (face == Face::gameOutline) {
        face = Face::game;
    }
    const auto [entry, isNew] = inks_.try_emplace({face, character});
    if (isNew) {
        FT_Face font = fontFor(face, character);
        // When loading fails, the default box stays in the cache.
        if (FT_Load_Char(font, character, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
            const FT_Glyph_Metrics& metrics = font->glyph->metrics;
            const double unit = emOf(face) / font->units_per_EM;
            const double left = static_cast<double>(metrics.horiBearingX) * unit;
            const double top = baseline(face) - static_cast<double>(metrics.horiBearingY) * unit;
            entry->second = engine::Box::at(
                {left, top}, {static_cast<double>(metrics.width) * unit, static_cast<double>(metrics.height) * unit});
        }
    }
    return entry->second;
}

double FontLibrary::lineHeight(Face face) {
    return isGameFace(face) ? 1 : static_cast<double>(system_->height) / system_->units_per_EM;
}

GlyphBitmap FontLibrary::rasterize(Face face, char32_t character, double fontSize) {
    FT_Face font = fontFor(face, character);
    // The height is in 64ths of a pixel: a game face at 100 pixels asks for 72, or 4608.
    FT_Size_RequestRec request{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = fixed(fontSize * emOf(face))};
    FT_Glyph glyph = nullptr;
    if (character < U' ' || FT_Request_Size(font, &request) != 0 ||
        FT_Load_Char(font, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(font->glyph, &glyph) != 0) {
        return GlyphBitmap();
    }
    if (face == Face::gameOutline) {
        thicken(library_.get(), glyph, fontSize * outlineWidth);
    }
    // Conversion replaces `glyph` with the bitmap glyph and frees the old one; on failure `glyph`
    // is unchanged. Either way exactly one glyph is left to release below, after its pixels are
    // copied.
    GlyphBitmap result = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0
                             ? copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph), fontSize * baseline(face))
                             : GlyphBitmap();
    FT_Done_Glyph(glyph);
    return result;
}

FT_Face FontLibrary::open(const std::filesystem::path& file) {
    FT_Face font = nullptr;
    if (FT_New_Face(library_.get(), file.c_str(), 0, &font) != 0) {
        throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
    }
    return font;
}

FT_Face FontLibrary::fontFor(Face face, char32_t character) const {
    if (isGameFace(face) && FT_Get_Char_Index(game_, character) != 0) {
        return game_;
    }
    FT_Face system = face == Face::system ? system_ : systemBold_;
    if (FT_Get_Char_Index(system, character) != 0) {
        return system;
    }
    for (FT_Face wide : wide_) {
        if (FT_Get_Char_Index(wide, character) != 0) {
            return wide;
        }
    }
    // No font has the character, so the system face supplies its missing-character glyph.
    return system;
}

// Depends on the requested face, not on the font that supplies the glyph, so fallback characters
// sit on the same line as their neighbours.
double FontLibrary::baseline(Face face) const {
    return isGameFace(face) ? gameBaseline : static_cast<double>(system_->ascender) / system_->units_per_EM;
}

}  // namespace host
