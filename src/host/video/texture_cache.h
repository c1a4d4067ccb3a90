// Pictures and glyphs as textures, each loaded when it is first drawn.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "base/log.h"
#include "host/video/font_library.h"
#include "host/video/texture_atlas.h"

namespace host {

class TextureCache {
public:
    struct Glyph {
        std::optional<Patch> patch;
        engine::Vec2 offset;
    };

    TextureCache(std::filesystem::path dataDirectory, FontLibrary& fonts, const base::Log& log);

    /// Starts afresh when too much has piled up. Patches stay valid until the next call.
    void beginFrame();

    /// `variant` is 1, 2 or 4; a picture that lacks it gives the next smaller. A missing one is logged once.
    [[nodiscard]] std::optional<Patch> picture(std::string_view path, int variant);
    [[nodiscard]] const Glyph& glyph(engine::Face face, char32_t character, int fontSize);
    /// For plain fills.
    [[nodiscard]] Patch white();

private:
    [[nodiscard]] std::optional<Patch> loadPicture(std::string_view path, int variant);

    std::filesystem::path dataDirectory_;
    FontLibrary& fonts_;
    const base::Log& log_;
    TextureAtlas atlas_;
    std::map<std::string, std::map<int, std::optional<Patch>>, std::less<>> pictures_;
    std::map<std::tuple<int, engine::Face, char32_t>, Glyph> glyphs_;
    std::optional<Patch> white_;
    std::set<std::string> reportedMissing_;
    std::size_t budget_;
    bool justEmptied_ = false;
};

}  // namespace host
