// The game's type faces: measured for layout, and drawn one glyph at a time at any size.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/fonts.h"
#include "engine/geometry.h"
#include "host/video/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace host {

struct GlyphBitmap {
    /// White, with a transparent rim; empty for a blank.
    Bitmap bitmap;
    /// From the pen, at the top of the line, to the bitmap's top-left corner.
    engine::Vec2 offset;
};

/// Nothing is hinted, so a text has the same shape and width at every scale.
class FontLibrary final : public engine::Fonts {
public:
    /// Throws when a font file of the directory cannot be read.
    explicit FontLibrary(const std::filesystem::path& directory);

    double advance(engine::Face face, char32_t character) override;
    double lineHeight(engine::Face face) override;
    bool canDraw(char32_t character) override;
    engine::Box ink(engine::Face face, char32_t character) override;

    /// `fontSize` and the result are in pixels.
    [[nodiscard]] GlyphBitmap rasterize(engine::Face face, char32_t character, double fontSize);

private:
    [[nodiscard]] FT_FaceRec_* open(const std::filesystem::path& file);
    /// What the game face lacks comes from the bold system face, and what the system faces lack from the wide
    /// faces, for other scripts and for symbols.
    [[nodiscard]] FT_FaceRec_* fontFor(engine::Face face, char32_t character) const;
    [[nodiscard]] double baseline(engine::Face face) const;

    /// Owns the faces too.
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    FT_FaceRec_* game_;
    FT_FaceRec_* system_;
    FT_FaceRec_* systemBold_;
    /// Tried in order after the system faces.
    std::array<FT_FaceRec_*, 2> wide_;
    std::map<std::pair<engine::Face, char32_t>, double> advances_;
    std::map<std::pair<engine::Face, char32_t>, engine::Box> inks_;
};

}  // namespace host
