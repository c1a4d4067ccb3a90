/*
 * Loads the JSON tables of a folder into sheets and answers lookups by directory and sheet name.
 * All rows are read and checked in the constructor, and the lookups change nothing after that.
 * They go through `entry`, apart from `contains` and `picture`. An unknown name is logged and
 * answered with the empty `missing_`, so callers need no error path of their own.
 */
#include "kit/art_catalogue.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/log.h"
#include "kit/json_files.h"

namespace kit {
namespace {

using engine::Box;
using engine::Sheet;
using engine::Vec2;

std::string keyOf(std::string_view directory, std::string_view sheet) {
    return fmt::format("{}/{}", directory, sheet);
}

Vec2 pairOf(const nlohmann::json& value) {
    const auto [x, y] = value.get<std::array<double, 2>>();
    return {x, y};
}

Sheet regularSheet(const nlohmann::json& row) {
    const Vec2 size = pairOf(row.at("size"));
    // Without a "frameSize" the whole picture is one frame. `contains` has to be asked first,
    // since `[]` on a constant JSON object requires the key to exist.
    const Vec2 frameSize = row.contains("frameSize") ? pairOf(row["frameSize"]) : size;
    if (frameSize.x <= 0 || frameSize.y <= 0 || frameSize.x > size.x) {
        throw std::runtime_error(fmt::format("the frames of {} have no usable size", row.at("image").dump()));
    }
    return Sheet::regular(row.at("image").get<std::string>(), size, frameSize, row.value("numFrames", 1));
}

Sheet irregularSheet(const nlohmann::json& row) {
    Sheet sheet{.picture = row.at("image").get<std::string>(), .size = pairOf(row.at("size"))};
    for (const nlohmann::json& rectangle : row.at("frames")) {
        const auto [x, y, width, height] = rectangle.get<std::array<double, 4>>();
        // Each rectangle is x, y, width and height. Their order gives the numbers, the first being
        // frame 1 of this sheet and -1 in an `ImageId`.
        sheet.frames.push_back(Box::at({x, y}, {width, height}));
    }
    return sheet;
}

Sheet checked(Sheet sheet) {
    const Box whole = Box::at({}, sheet.size);
    for (const Box& frame : sheet.frames) {
        // Uniting a frame with the whole picture changes nothing only if the frame lies inside. In
        // a picture 100 wide, a frame 20 wide at x = 90 would stretch the union to 110 and is
        // refused.
        if (frame.empty() || frame.united(whole) != whole) {
            throw std::runtime_error(fmt::format("a frame lies outside \"{}\"", sheet.picture));
        }
    }
    return sheet;
}

}  // namespace

ArtCatalogue::ArtCatalogue(const std::string& folder, const base::Log& log) : log_(log) {
    forEachJsonFile(folder, [&](const std::filesystem::path& file, const nlohmann::json& table) {
        const std::string fileName = file.filename().string();
        // Cut at the first dot, so "menus.json" and "menus.extra.json" share a directory, and a
        // sheet name given in both counts as a repeat.
        const std::string directory = fileName.substr(0, fileName.find('.'));
        for (const auto& [name, row] : table.items()) {
            const bool hasSlices = row.contains("frames");
            Entry entry;
            // A row with only "frames" uses them for both sheets, and one without "frames" uses
            // the regular division for both. Only a row with "frames" and "frameSize" gets two
            // different sheets.
            entry.regular = checked(hasSlices && !row.contains("frameSize") ? irregularSheet(row) : regularSheet(row));
            entry.irregular = hasSlices ? checked(irregularSheet(row)) : entry.regular;
            entry.screenSize = row.contains("screenSize") ? pairOf(row["screenSize"]) : entry.regular.frame(1).size;
            // Has to come before the entry is moved into the map. Rows that share a picture share
            // one size here, that of the last read.
            pictureSizes_[entry.regular.picture] = entry.regular.size;
            if (!entries_.emplace(keyOf(directory, name), std::move(entry)).second) {
                throw std::runtime_error(fmt::format("\"{}\" is given twice", name));
            }
        }
    });
}

bool ArtCatalogue::contains(std::string_view directory, std::string_view sheet) const {
    return entries_.contains(keyOf(directory, sheet));
}

engine::Frame ArtCatalogue::frame(const ImageId& image) const {
    const Entry& found = entry(image.directory, image.sheet);
    engine::Frame frame = image.frame < 0 ? found.irregular.frame(-image.frame) : found.regular.frame(image.frame);
    // For a sheet that is missing altogether `entry` has already logged, which the address shows;
    // `found` must therefore stay a reference.
    if (frame.picture.empty() && &found != &missing_) {
        log_.line("Missing art: frame {} of {}", image.frame, keyOf(image.directory, image.sheet));
    }
    return frame;
}

const Sheet& ArtCatalogue::sheet(std::string_view directory, std::string_view sheet) const {
    return entry(directory, sheet).regular;
}

const Sheet& ArtCatalogue::slices(std::string_view directory, std::string_view sheet) const {
    return entry(directory, sheet).irregular;
}

Vec2 ArtCatalogue::screenSize(std::string_view directory, std::string_view sheet) const {
    return entry(directory, sheet).screenSize;
}

engine::Frame ArtCatalogue::picture(std::string_view path) const {
    // Knows only pictures that some row of the tables names, not whatever files exist.
    const auto found = pictureSizes_.find(path);
    if (found == pictureSizes_.end()) {
        log_.line("Missing art: {}", path);
        return {};
    }
    return {.picture = found->first, .size = found->second};
}

engine::Mask ArtCatalogue::mask(std::string_view directory, std::string_view sheet) const {
    const Sheet& found = entry(directory, sheet).regular;
    return {.picture = found.picture, .size = found.size};
}

const ArtCatalogue::Entry& ArtCatalogue::entry(std::string_view directory, std::string_view sheet) const {
    const std::string key = keyOf(directory, sheet);
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        log_.line("Missing art: {}", key);
        // Returned by reference, so that `sheet` and `slices` can pass on a reference that lives
        // as long as the catalogue.
        return missing_;
    }
    return found->second;
}

}  // namespace kit
