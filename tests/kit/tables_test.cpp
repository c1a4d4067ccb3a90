// The texts, the art catalogue and the sound table, both as shipped and when broken.
#include <fmt/core.h>

#include <fstream>

#include "kit/images.h"
#include "kit_test.h"

namespace kit {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TablesTest : public KitTest {
protected:
    // Gives each call its own numbered folder, so that two sets of files written by one test do
    // not mix. The stream is a temporary that closes at the end of its statement, which puts the
    // content on disk before the path is handed on.
    std::string folderWith(const std::map<std::string, std::string>& files) {
        const std::filesystem::path folder = scratch_.path() / std::to_string(folders_++);
        std::filesystem::create_directory(folder);
        for (const auto& [name, content] : files) {
            std::ofstream(folder / name) << content;
        }
        return folder;
    }

private:
    drive::TemporaryDirectory scratch_;
    int folders_ = 0;
};

TEST_F(TablesTest, TextsOfAFolderAreMergedAndMissingOnesAreEmpty) {
    const Texts texts = Texts::load(
        folderWith({{"a.json", R"({"ok": "OK", "comboText": ["one", "two"], "tutorialText": {"a1": ["Title"]}})"},
                    {"b.json", R"({"price": "{n} gold", "tutorialText": {"b1": [null, ""]}})"}}),
        {{"n", "7"}});

    EXPECT_EQ(texts["price"], "7 gold");
    EXPECT_EQ(texts["nothing"], "");
    EXPECT_EQ(texts.comboText(1), "one");
    // Combo texts count from 1, and a number past the end takes the last one, so 9 gives the
    // second of two.
    EXPECT_EQ(texts.comboText(9), "two");
    EXPECT_EQ(texts.tutorialLine("a1", 1), "Title");
    // Three outcomes are kept apart: a number past the end and a null entry both give no line,
    // while an empty string is a line without words.
    EXPECT_EQ(texts.tutorialLine("a1", 2), std::nullopt);
    EXPECT_EQ(texts.tutorialLine("b1", 1), std::nullopt);
    EXPECT_EQ(texts.tutorialLine("b1", 2), "");
}

TEST_F(TablesTest, AMouseHasItsOwnWordsForTouchesAndEachReplacesAText) {
    const std::string folder = folderWith(
        {{"a.json", R"({"hint": "Tap it", "tutorialText": {"a1": ["Go", "Swipe up"]}})"},
         {"b.json", R"({"textWithMouse": {"hint": "Click it"}, "tutorialTextWithMouse": {"a1": ["Go", "Drag up"]}})"}});
    const Texts finger = Texts::load(folder);
    const Texts mouse = Texts::load(folder, {}, Texts::Pointer::mouse);

    EXPECT_EQ(finger["hint"], "Tap it");
    EXPECT_EQ(finger.tutorialLine("a1", 2), "Swipe up");
    EXPECT_EQ(mouse["hint"], "Click it");
    EXPECT_EQ(mouse.tutorialLine("a1", 2), "Drag up");
    // A text for the mouse has to replace one that exists, so a misspelt key fails the load
    // instead of going unnoticed, even when the pointer is left at its default.
    EXPECT_THAT(
        [&] {
            return Texts::load(folderWith({{"a.json", R"({"textWithMouse": {"lost": "Click"}})"}}));
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("\"lost\" replaces no text")));
}

TEST_F(TablesTest, ABrokenTableNamesItsFile) {
    const auto namesTheFile = ThrowsMessage<std::runtime_error>(HasSubstr("b.json"));
    // In turn: unclosed JSON, a list where an object belongs, a key that a.json already has, a
    // number for a text, and a string where a list of lines belongs.
    for (const char* texts : {"{", "[]", R"({"ok": "again"})", R"({"n": 5})", R"({"tutorialText": {"a": "x"}})"}) {
        const std::string folder = folderWith({{"a.json", R"({"ok": "OK"})"}, {"b.json", texts}});
        EXPECT_THAT([&] { return Texts::load(folder); }, namesTheFile) << texts;
    }
    // In turn: a size with one number, a frame of width 0, five frames where 8 by 8 cut into 4 by
    // 4 holds 2 * 2 = 4, and a frame that starts at 4 and is 5 wide, so that it ends at 9, past
    // the edge at 8.
    for (const char* sheet :
         {R"("size": [8])", R"("size": [8, 8], "frameSize": [0, 8])",
          R"("size": [8, 8], "frameSize": [4, 4], "numFrames": 5)", R"("size": [8, 8], "frames": [[4, 4, 5, 4]])"}) {
        // Doubled braces come out of fmt as single ones, and the lone pair takes the properties of
        // the sheet.
        const std::string folder = folderWith({{"b.json", fmt::format(R"({{"s": {{"image": "s.png", {}}}}})", sheet)}});
        EXPECT_THAT([&] { return ArtCatalogue(folder, ui().log); }, namesTheFile) << sheet;
    }
}

TEST_F(TablesTest, TextsTakeTheTuningOfTheMomentAndKeepToAKnownLanguage) {
    ui().tuning.purchasedItemsVars.platinumSellPrice = 42;
    ui().tuning.storePrices[model::StoreKey::staminaAdd].quantity = 13;
    ui().localizeText("english");
    // The unknown language is refused with a log line, and the lookups below still find the
    // English texts.
    ui().localizeText("../klingon");

    EXPECT_THAT(ui().texts["platinumText"], HasSubstr(" 42 Gold"));
    EXPECT_EQ(ui().texts["staminaAdd1000Description3"], "Stamina by 3s");
    EXPECT_TRUE(logged("That language doesn't exist!"));
}

TEST_F(TablesTest, ASheetMayHaveWholeFramesAndSlicesAndAMissingOneDrawsNothing) {
    // A positive number picks a whole frame and a negative one a slice, so 2 and -2 are different
    // pictures with different sizes.
    EXPECT_EQ(ui().art.size({"inventory", "inventorySlot", 2}), Vec2(64, 64));
    EXPECT_EQ(ui().art.size({"inventory", "inventorySlot", -2}), Vec2(38, 13));

    EXPECT_EQ(buildImageObject(ui(), canvas(), {"menus", "unheardOf"})->picture(), "");
    EXPECT_TRUE(logged("menus/unheardOf"));
    // A frame number past the end ends like an unknown name: an object is still built, with an
    // empty picture.
    EXPECT_EQ(buildImageObject(ui(), canvas(), {"global", "loot", 99})->picture(), "");
}

TEST_F(TablesTest, EverySoundHasItsFile) {
    skipTitle();
    // Relies on the Fx values running from 0 to fxCount - 1 without gaps, since the index is cast
    // straight to Fx.
    for (std::size_t index = 0; index < fxCount; ++index) {
        EXPECT_GT(ui().sound.duration(static_cast<Fx>(index)), 0ms) << fileStem(static_cast<Fx>(index));
    }
}

}  // namespace
}  // namespace kit
