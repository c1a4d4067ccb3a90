// Every picture of the game, by directory and sheet name, as the files under content/art describe them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/paint.h"

namespace base {
class Log;
}

namespace kit {

/// One frame of a sheet, such as {"global", "loot", 5}. Frames count from 1. Positive numbers name the frames of an
/// evenly divided sheet and negative ones its individually sized frames; a sheet with only one kind takes either.
struct ImageId {
    std::string directory;
    std::string sheet;
    int frame = 1;
};

/// Whatever the catalogue lacks is logged and draws nothing.
class ArtCatalogue {
public:
    /// A file "menus.json" or "menus.anything.json" of the folder adds to the directory "menus". Throws
    /// `std::runtime_error`, naming the file, when one is malformed, repeats a sheet or cuts outside its picture.
    ArtCatalogue(const std::string& folder, const base::Log& log);

    [[nodiscard]] bool contains(std::string_view directory, std::string_view sheet) const;
    [[nodiscard]] engine::Frame frame(const ImageId& image) const;
    [[nodiscard]] engine::Vec2 size(const ImageId& image) const { return frame(image).size; }

    /// For sprites, sliders and scroll bars.
    [[nodiscard]] const engine::Sheet& sheet(std::string_view directory, std::string_view sheet) const;
    /// The individually sized frames, such as the nine slices of a panel.
    [[nodiscard]] const engine::Sheet& slices(std::string_view directory, std::string_view sheet) const;
    /// The size at which the sheet is meant to be shown; that of its first frame unless the catalogue gives one.
    [[nodiscard]] engine::Vec2 screenSize(std::string_view directory, std::string_view sheet) const;

    /// A whole picture by its path, such as "art/menus/crest.png".
    [[nodiscard]] engine::Frame picture(std::string_view path) const;
    [[nodiscard]] engine::Mask mask(std::string_view directory, std::string_view sheet) const;

private:
    struct Entry {
        engine::Sheet regular;
        engine::Sheet irregular;
        engine::Vec2 screenSize;
    };

    const Entry& entry(std::string_view directory, std::string_view sheet) const;

    const base::Log& log_;
    /// By "directory/sheet".
    std::map<std::string, Entry> entries_;
    std::map<std::string, engine::Vec2, std::less<>> pictureSizes_;
    Entry missing_;
};

}  // namespace kit
