/*
 * Draws short texts through the engine, the real fonts and the camera, and judges them by their
 * pixels. A shot becomes a bitmap, which is then reduced to the box of its bright pixels or
 * compared with a second bitmap by the largest gap in brightness. The fonts, the log and the
 * camera last for a whole test, while each shot gets a fresh engine. The last test draws nothing:
 * it feeds random strings to the function that prepares text for drawing and checks the characters
 * that come out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/data_directory.h"
#include "base/random.h"
#include "engine/engine.h"
#include "engine/text.h"
#include "engine/utf8.h"
#include "host/video/camera.h"

namespace host {
namespace {

using engine::Face;

constexpr Face allFaces[] = {Face::game, Face::gameOutline, Face::system, Face::systemBold};

/// The columns and rows that some pixel of a picture covers; empty for a blank picture.
struct Cover {
    // The edges start inside out, so the first covered pixel replaces all four through min and
    // max, and a blank picture keeps right < left.
    int left = 1 << 20;
    int top = 1 << 20;
    int right = -1;
    int bottom = -1;

    [[nodiscard]] bool isEmpty() const { return right < left; }
    // Both edges are covered columns, so 3 to 6 gives 4.5. The result means nothing for an empty
    // cover: check isEmpty first.
    [[nodiscard]] double centre() const { return (left + right) / 2.0; }
};

/// Texts drawn white on black, at 2 pixels a unit, with the real faces.
class TextMarksTest : public testing::Test {
protected:
    // The stage is 100 units wide and the camera's bitmap 200 pixels, hence 2 pixels a unit; font
    // size 40 comes out about 80 pixels high. A new engine for each call keeps an earlier text out
    // of the picture.
    Bitmap shoot(const std::string& text, Face face, bool isOneLine = false) {
        engine::Engine engine{fonts, log, {0, 0, 100, 100}};
        const auto shown = engine.stage().root().add<engine::Text>(
            text, engine::TextStyle{.face = face, .fontSize = 40, .isOneLine = isOneLine});
        shown->setPosition({50, 50});
        engine::DrawList list;
        engine.stage().draw(list);
        return camera.shoot(list);
    }

    /// What `picture` shows brightly that `without` does not.
    static Cover coverOf(const Bitmap& picture, const Bitmap* without = nullptr) {
        Cover cover;
        for (int y = 0; y < picture.size.height; ++y) {
            for (int x = 0; x < picture.size.width; ++x) {
                const int shown = picture.at(x, y).r;
                // Red stands for brightness, as the texts are white on black. With `without`
                // given, a pixel must also be more than 96 brighter than there: 200 against 120
                // does not count, which leaves out soft edges that shift slightly. `without` must
                // be at least as large as `picture`.
                if (shown > 96 && (!without || shown - without->at(x, y).r > 96)) {
                    cover = {std::min(cover.left, x), std::min(cover.top, y), std::max(cover.right, x),
                             std::max(cover.bottom, y)};
                }
            }
        }
        return cover;
    }

    // The largest gap at one pixel, not a sum: 0 for equal pictures, 255 where white meets black.
    // One misplaced stroke is therefore enough to fail a limit of 8. `b` must be at least as large
    // as `a`.
    static int difference(const Bitmap& a, const Bitmap& b) {
        int most = 0;
        for (int y = 0; y < a.size.height; ++y) {
            for (int x = 0; x < a.size.width; ++x) {
                most = std::max(most, std::abs(a.at(x, y).r - b.at(x, y).r));
            }
        }
        return most;
    }

    FontLibrary fonts{app::findDataDirectory() / "fonts"};
    base::Log log;
    // Built from the fonts and the log, so it has to be declared after them: members are
    // initialised in the order of declaration.
    Camera camera{{200, 200}, app::findDataDirectory(), fonts, log};
};

TEST_F(TextMarksTest, AnAccentThatHasALetterOfItsOwnDrawsAsThatLetter) {
    for (const Face face : allFaces) {
        // The dot below and the circumflex are written in both orders and must give the same
        // letter, since marks of different classes may come in either order.
        for (const auto& [written, composed] : {std::pair{"E\u0301", "\u00C9"},
                                                {"a\u0323\u0302", "\u1EAD"},
                                                {"a\u0302\u0323", "\u1EAD"},
                                                {"n\u0303", "\u00F1"}}) {
            EXPECT_LE(difference(shoot(written, face), shoot(composed, face)), 8)
                << composed << " in face " << static_cast<int>(face);
        }
    }
}

TEST_F(TextMarksTest, AnAccentWithoutALetterOfItsOwnSitsOnItsLetterClearOfIt) {
    // None of these letters has a composed form with these marks: the text has to place each mark itself.
    for (const Face face : {Face::game, Face::system, Face::systemBold}) {
        // The q reaches below the line, which tests the dot below; the tall letters test the marks
        // above.
        for (const char* letter : {"q", "Q", "J", "f"}) {
            const Bitmap bare = shoot(letter, face);
            const Cover base = coverOf(bare);
            for (const char* mark : {"\u0301", "\u0308\u0301", "\u0323"}) {
                const std::string text = std::string(letter) + mark;
                const Bitmap marked = shoot(text, face);
                const Cover added = coverOf(marked, &bare);
                const std::string what = fmt::format("{} in face {}", text, static_cast<int>(face));
                // This has to stop the test: an empty cover has bottom -1, which would pass below
                // as a mark above the letter.
                ASSERT_FALSE(added.isEmpty()) << what;
                // The mark may be off centre by 15% of the letter's width and 2 pixels: 8 pixels
                // for a letter 40 columns wide.
                EXPECT_NEAR(added.centre(), base.centre(), 0.15 * (base.right - base.left + 1) + 2) << what;
                if (std::string_view(mark) == "\u0323") {
                    // Rows count downwards, so a mark below starts at a larger y than the letter's
                    // last row. Both comparisons are strict: mark and letter share no row.
                    EXPECT_GT(added.top, base.bottom) << what;
                } else {
                    EXPECT_LT(added.bottom, base.top) << what;
                }
                // The arguments are swapped to find what the bare letter shows and the marked one
                // lacks. A letter that moved or shrank would leave such pixels.
                EXPECT_TRUE(coverOf(bare, &marked).isEmpty()) << what << " moved its letter";

                // The outline face strokes the same mark in the same place.
                if (face == Face::game) {
                    const Bitmap bareOutline = shoot(letter, Face::gameOutline);
                    const Cover stroked = coverOf(shoot(text, Face::gameOutline), &bareOutline);
                    EXPECT_TRUE(stroked.left <= added.left && stroked.right >= added.right &&
                                stroked.top <= added.top && stroked.bottom >= added.bottom)
                        << what;
                }
            }
        }
    }
}

TEST_F(TextMarksTest, ControlCharactersDrawAsBlanksAndANameKeepsToOneLine) {
    for (const Face face : allFaces) {
        // The tab and the \x01 each become one blank, so the expected text ends in a blank too.
        EXPECT_LE(difference(shoot("a\tb\x01", face), shoot("a b ", face)), 8);
        EXPECT_LE(difference(shoot("a\nb", face, true), shoot("a b", face)), 8);
        EXPECT_GT(difference(shoot("a\nb", face), shoot("a b", face)), 100) << "other texts still break lines";
    }
}

TEST(DrawnForm, JoinsEveryAccentThatHasALetterWithItAndKeepsNoControlCharacter) {
    // Each vowel here has a composed form with each of the first five marks, so the first mark after it, which nothing
    // blocks, must never be left beside it; the others stay, in the order of where they sit.
    const std::vector<std::string> vowels{"a", "e", "o", "u", "E", "A"};
    // These get between a vowel and its mark: a letter, blanks and control characters end the
    // vowel's run, and the last three are marks of other classes, which sort before the joining
    // ones.
    const std::vector<std::string> others{"q", " ", "\n", "\t", "\x7F", "\u0327", "\u031B", "\u0338"};
    const std::vector<std::string> joining{"\u0301", "\u0300", "\u0302", "\u0308", "\u0323"};
    // A fixed seed, so that a failing text turns up again on the next run.
    base::Random random(7);
    const auto pick = [&random](const std::vector<std::string>& list) {
        return list[random.between(0, static_cast<int>(list.size()) - 1)];
    };
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int count = random.between(1, 8); count > 0; --count) {
            const int kind = random.between(0, 2);
            // Nothing forces a letter to come first, so a text may open with a mark or pile
            // several on one character.
            text += kind == 0 ? pick(vowels) : kind == 1 ? pick(joining) : pick(others);
        }
        const std::string drawn = engine::drawnForm(text, false);
        std::optional<char32_t> before;
        int lastClass = -1;
        // takeCharacter cuts the character it returns off the front of `rest`, which is what ends
        // the loop.
        for (std::string_view rest = drawn; !rest.empty();) {
            const char32_t character = engine::takeCharacter(rest);
            ASSERT_GE(character, U' ') << text;
            ASSERT_NE(character, U'\x7F') << text;
            const std::optional<int> place = engine::markClass(character);
            if (place) {
                ASSERT_LE(lastClass, *place) << "marks out of order in " << text;
                const bool isVowel =
                    before && std::string_view("aeouEA").find(static_cast<char>(*before)) != std::string_view::npos;
                // Of the marks used here, <= 0x302 picks U+0300, U+0301 and U+0302; the other two
                // are named.
                const bool joins = character <= 0x302 || character == 0x308 || character == 0x323;
                // lastClass is below 0 just for the first mark after a letter. Later marks may
                // stay, as the letter may have no form that takes them in as well.
                ASSERT_FALSE(isVowel && lastClass < 0 && joins) << "a mark left beside its letter in " << text;
                lastClass = *place;
            } else {
                before = character;
                lastClass = -1;
            }
        }
        EXPECT_EQ(engine::drawnForm(drawn, false), drawn) << "drawing the drawn form changes it: " << text;
    }
}

}  // namespace
}  // namespace host
