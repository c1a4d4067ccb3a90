// Pictures and glyphs as textures, each loaded when it is drawn and is not in the atlas.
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

    /// `variant` is the largest that the frame will ask for. Patches stay valid until the next call.
    void beginFrame(int variant);

    /// `variant` is 1, 2 or 4; a picture that lacks it gives the next smaller. A missing one is logged once.
    [[nodiscard]] std::optional<Patch> picture(std::string_view path, int variant);
    [[nodiscard]] Glyph glyph(engine::Face face, char32_t character, int fontSize);
    /// For plain fills.
    [[nodiscard]] Patch white();

private:
    struct Entry {
        /// None, which is for good, once loading has given nothing to draw. The first is one that no bitmap has.
        std::optional<TextureAtlas::Ticket> ticket = 0;
        /// Of a glyph.
        engine::Vec2 offset;
        bool isOpaque = false;
    };

    template <class Load>
    [[nodiscard]] std::optional<Patch> patchOf(Entry& entry, Load load);

    std::filesystem::path dataDirectory_;
    FontLibrary& fonts_;
    const base::Log& log_;
    TextureAtlas atlas_;
    int variant_ = 0;
    std::map<std::string, std::map<int, Entry>, std::less<>> pictures_;
    std::map<std::tuple<int, engine::Face, char32_t>, Entry> glyphs_;
    Entry white_;
    std::set<std::string> reportedMissing_;
};

}  // namespace host
