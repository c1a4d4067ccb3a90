/*
 * Checks the baked pictures, and the tables that describe them, under the data directory fixed at
 * build time. The first two tests work on plain files: sheet tables against PNG headers, and
 * copies of one drawing against each other. The rest load kit::ArtCatalogue from the same
 * content/art folder and look up frames, slices or sheets through it; one of them starts from the
 * game's own catalogues. The tests share nothing but that path and write nothing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "kit/art_catalogue.h"
#include "kit/images.h"
#include "model/catalogue/catalogues.h"
#include "model/tuning.h"

namespace {

const std::filesystem::path dataDirectory = DUNMARROW_DATA_DIR;

/// Width and height stand at a fixed place in a PNG file's header.
std::array<int, 2> pixelSize(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // Eight signature bytes, then the first chunk's length and type at four bytes each, come
    // before the width at byte 16; the height follows it.
    stream.seekg(16);
    std::array<int, 2> size{};
    for (int& side : size) {
        // The bytes come highest first, so 0, 0, 1, 44 gives 256 + 44 = 300. A file that cannot be
        // opened fails the stream at once and reads as 0 by 0, which matches no real sheet.
        for (int byte = 0; byte < 4 && stream; ++byte) {
            side = side * 256 + stream.get();
        }
    }
    return size;
}

TEST(Pictures, EverySheetIsBakedAtItsStatedSizeInAllVariants) {
    for (const auto& table : std::filesystem::directory_iterator(dataDirectory / "content/art")) {
        for (const nlohmann::json& sheet : nlohmann::json::parse(std::ifstream(table.path()))) {
            // The extension is taken off so that a suffix can be appended as plain text: "a/b.png"
            // becomes "a/b", then "a/b-x2.png".
            const std::string stem = (dataDirectory / sheet.at("image").get<std::string>()).replace_extension();
            const std::array<int, 2> size = sheet.at("size");
            // The table states the size at scale 1, so a sheet of 100 by 40 must also exist at 200
            // by 80 and at 400 by 160.
            for (const auto& [suffix, scale] : {std::pair{".png", 1}, {"-x2.png", 2}, {"-x4.png", 4}}) {
                EXPECT_EQ(pixelSize(stem + suffix), (std::array{size[0] * scale, size[1] * scale})) << stem << suffix;
            }
        }
    }
}

TEST(Pictures, EveryFolderThatShowsTheGoldCoinShowsTheSameOne) {
    // A drawing includes pieces from its own folder only, so each folder with a coin in its pictures has a copy.
    const std::filesystem::path drawings = std::filesystem::canonical(dataDirectory / "content").parent_path() / "art";
    const auto textOf = [](const std::filesystem::path& file) {
        std::ifstream stream(file);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(drawings)) {
        if (entry.path().filename() == "_goldCoin.svg") {
            copies.push_back(entry.path());
        }
    }
    // With fewer than two copies the comparison below would prove nothing, and front() needs at
    // least one.
    ASSERT_GE(copies.size(), 2U);
    for (const std::filesystem::path& copy : copies) {
        EXPECT_EQ(textOf(copy), textOf(copies.front())) << copy;
    }
}

TEST(Pictures, EveryMonsterAndPieceOfGearHasItsOwn) {
    const base::Log log;
    const kit::ArtCatalogue art(dataDirectory / "content/art", log);
    const model::Catalogues catalogues(dataDirectory / "content");
    // An empty picture name counts as having no picture.
    const auto pictureOf = [&](const model::SheetFrame& frame) { return art.frame(kit::imageOf(frame)).picture; };

    for (const auto& [name, monster] : catalogues.monsters.records()) {
        EXPECT_NE(pictureOf(monster.look.image), "") << name;
    }
    const model::Tuning tuning;
    for (const model::GearCategory category : base::allOf<model::GearCategory>) {
        model::InventoryItem previous;
        for (int level = 1; level <= model::maxGearLevel; ++level) {
            const model::InventoryItem item = catalogues.gear.getInventoryItem(level, category, tuning);
            const std::string icon = pictureOf(item.foregroundImageSheetOptions);
            EXPECT_NE(icon, "") << item.name;
            // Neighbouring levels may yield the same item, so the icon has to change only where
            // the name does. At level 1 there is no previous item yet.
            if (level > 1 && item.name != previous.name) {
                EXPECT_NE(icon, pictureOf(previous.foregroundImageSheetOptions)) << item.name;
            }
            EXPECT_NE(pictureOf(item.backgroundImageSheetOptions), "") << item.name;
            previous = item;
        }
    }
}

TEST(Pictures, NineSlicesStayNarrowEnoughForTheSmallestPanels) {
    const base::Log log;
    const kit::ArtCatalogue art(dataDirectory / "content/art", log);
    // Opposite corners leave room for a middle in the smallest slots and buttons that stretch them.
    const struct {
        std::string_view directory, sheet;
        double widest;
    } slices[] = {{"inventory", "inventorySlot", 27}, {"menus", "dialogueButton", 35}};
    for (const auto& [directory, sheet, widest] : slices) {
        const std::vector<engine::Box>& frames = art.slices(directory, sheet).frames;
        // Frames 0 and 8 are the first and last of nine, so the count has to be settled before
        // they are indexed. The limit itself is too wide: corners of 13 and 13 pass under 27, but
        // 13 and 14 do not.
        ASSERT_GE(frames.size(), 9U) << sheet;
        EXPECT_LT(frames[0].width() + frames[8].width(), widest) << sheet;
        EXPECT_LT(frames[0].height() + frames[8].height(), widest) << sheet;
    }
}

TEST(Pictures, MonstersKeepTheSizesThatTheirPlacesAreSetFor) {
    const base::Log log;
    const kit::ArtCatalogue art(dataDirectory / "content/art", log);
    const std::pair<std::string_view, engine::Vec2> sizes[] = {
        {"critter", {212, 201}},  {"goblin", {104, 161}}, {"golem", {172, 223}},    {"hellLion_boss", {286, 262}},
        {"hellLion", {205, 177}}, {"medusa", {113, 207}}, {"minotaur", {158, 189}}, {"mummy", {103, 178}},
        {"rat", {107, 160}},      {"slime", {130, 141}},  {"snail", {90, 132}},
    };
    for (const auto& [sheet, size] : sizes) {
        const engine::Frame frame = art.frame({"character", std::string(sheet)});
        // The frame and its sheet are looked up separately and must both give this exact size.
        EXPECT_EQ(frame.size, size) << sheet;
        EXPECT_EQ(art.sheet("character", sheet).size, size) << sheet;
    }
}

}  // namespace
