/*
 * Builds small scenes from engine widgets, renders them off the screen and checks the colours of
 * chosen pixels, or counts pixels over a row or the whole shot. Pictures are written as PNG files
 * into a temporary directory, widgets name them by file name, and a shot turns the stage into a
 * draw list that a camera paints into a bitmap. The fixture gives each test its own stage,
 * directory and log. Within a test the camera lives on from shot to shot while the size stays the
 * same, so later shots also meet whatever earlier ones left in it. A picture has to be saved
 * before the first shot that shows it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <span>

#include "app/data_directory.h"
#include "drive/temporary_directory.h"
#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "engine/widgets/scroll_view.h"
#include "host/video/camera.h"

namespace host {
namespace {

using engine::BlendMode;
using engine::Color;
using engine::Face;
using engine::Filter;
using engine::Vec2;

constexpr Pixel black{0, 0, 0, 255};
constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel green{0, 255, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

MATCHER_P(Is, wanted, testing::PrintToString(std::array<int, 3>{wanted.r, wanted.g, wanted.b})) {
    *result_listener << "which is " << testing::PrintToString(std::array<int, 3>{arg.r, arg.g, arg.b});
    // Three levels leave room for rounding in blends, filters and masks: 200 multiplied by 100 is
    // 78.4, which the tests write as 78.
    return levelsApart(arg, wanted) <= 3;
}

/// A stage of 100 by 100 units, with pictures made on the spot.
class RendererTest : public testing::Test {
protected:
    /// A picture of 20 by 20 pixels with a colour for each half.
    engine::Frame picture(const std::string& name, Pixel left, Pixel right) {
        Bitmap bitmap({20, 20});
        for (int index = 0; Pixel & pixel : bitmap.pixels) {
            // Pixels run row by row, so the index modulo the width of 20 is the column: 0 to 9
            // take the left colour and 10 to 19 the right.
            pixel = index++ % 20 < 10 ? left : right;
        }
        // Some tests call this only for the file it leaves behind, as for masks and for the larger
        // variants of a picture, and drop the returned frame.
        savePng(bitmap, data_.path() / name);
        return {.picture = name, .size = {20, 20}};
    }

    // The position is the middle of the picture: at {50, 50} with the default size it spans 40 to
    // 60, so x = 45 shows its left half and x = 55 its right.
    engine::Ref<engine::Image> image(const engine::Frame& frame, Vec2 position, Vec2 size = {20, 20}) {
        auto image = root.add<engine::Image>(frame, size);
        image->setPosition(position);
        return image;
    }

    static engine::Ref<engine::Rect> cover(engine::Group& parent, Color color) {
        auto rect = parent.add<engine::Rect>(Vec2{100, 100}, color);
        // A rectangle is placed by its middle as well, so this one fills the stage exactly,
        // provided that its parent sits at the origin.
        rect->setPosition({50, 50});
        return rect;
    }

    Bitmap shoot(PixelSize size = {100, 100}) {
        // A new size needs a new camera, which starts with nothing loaded. Shots of one size share
        // a camera, and the tests of leftovers on the surface and of logging only once depend on
        // that.
        if (!camera || size != size_) {
            camera.emplace(size_ = size, data_.path(), fonts, log_);
        }
        engine::DrawList list;
        engine_.stage().draw(list);
        return camera->shoot(list);
    }

    [[nodiscard]] const std::filesystem::path& dataPath() const { return data_.path(); }

    std::vector<std::string> logLines;
    FontLibrary fonts{app::findDataDirectory() / "fonts"};

private:
    drive::TemporaryDirectory data_;
    // The callback writes to logLines, which is declared earlier and therefore outlives the log.
    // The engine below takes the log and the fonts, so it has to come after both.
    base::Log log_{[this](std::string_view line) { logLines.emplace_back(line); }};
    engine::Engine engine_{fonts, log_, {0, 0, 100, 100}};
    PixelSize size_;

protected:
    // Bound to the stage inside engine_, so it must stay declared after it.
    engine::Group& root = engine_.stage().root();
    std::optional<Camera> camera;
};

TEST_F(RendererTest, BlendsWithWhatLiesBeneath) {
    // Over a grey of 100, half alpha lands midway between the grey and the full effect:
    // multiplying gives 200 * 100 / 255 = 78, and at half alpha (78 + 100) / 2 = 89. Adding at
    // half alpha gives 100 + 100 = 200 for red.
    const std::tuple<BlendMode, double, Pixel> cases[] = {
        {BlendMode::normal, 1, {200, 100, 0}}, {BlendMode::normal, 0.5, {150, 100, 50}},
        {BlendMode::add, 1, {255, 200, 100}},  {BlendMode::add, 0.5, {200, 150, 100}},
        {BlendMode::multiply, 1, {78, 39, 0}}, {BlendMode::multiply, 0.5, {89, 70, 50}},
    };
    cover(root, Color::bytes(100, 100, 100));
    // The transparent half is white underneath, which must not show.
    const auto subject = image(picture("half.png", {200, 100, 0, 255}, {255, 255, 255, 0}), {50, 50});
    for (const auto& [mode, alpha, wanted] : cases) {
        subject->blendMode = mode;
        subject->alpha = alpha;
        const Bitmap shot = shoot();
        EXPECT_THAT(shot.at(45, 50), Is(wanted));
        // The same in every mode: a transparent texel may neither lighten when adding nor darken
        // when multiplying.
        EXPECT_THAT(shot.at(55, 50), Is(Pixel{100, 100, 100}));
    }
}

TEST_F(RendererTest, FiltersComeBeforeTheTintAndLeaveTransparencyAlone) {
    // Pure red has a grey of 76 (0.299 * 255), and half desaturated it lies midway, at (255 + 76)
    // / 2 = 166. Monotone yields that grey times twice the given colour, so 0, 0.5 and 1 become 0,
    // 76 and 152. The tinted greyscale proves the order: tinting red with {0, 1, 0.5} first would
    // leave black, with no grey to make.
    const std::tuple<Filter, Color, Pixel> cases[] = {
        {Filter::greyscale(), {}, {76, 76, 76}},
        {Filter::desaturate(0.5), {}, {166, 38, 38}},
        {Filter::greyscale(), {0, 1, 0.5}, {0, 76, 38}},
        {Filter::monotone({0, 0.5, 1}), {}, {0, 76, 152}},
        {Filter::monotone({0, 0.5, 1}, 0.5), {}, {128, 38, 76}},
        {Filter::brightness(0.2), {}, {255, 51, 51}},
        {Filter::hue(120), {}, green},
        {Filter::hue(240), Color::grey(0.5), {0, 0, 128}},
    };
    const auto subject = image(picture("half.png", red, {255, 255, 255, 0}), {50, 50});
    // Drawn in the same frame without a filter, to show that the neighbour's filter and tint do
    // not spill over to it.
    image(picture("plain.png", red, red), {10, 10});
    for (const auto& [filter, tint, wanted] : cases) {
        subject->filter = filter;
        subject->fill = tint;
        const Bitmap shot = shoot();
        EXPECT_THAT(shot.at(45, 50), Is(wanted));
        // Brightness adds to each channel, so a filter that disregarded transparency would make
        // this half visible.
        EXPECT_THAT(shot.at(55, 50), Is(black));
        EXPECT_THAT(shot.at(10, 10), Is(red));
    }
}

TEST_F(RendererTest, MasksMoveTurnAndNest) {
    picture("mask.png", white, Pixel{128, 128, 128, 255});
    const auto outer = root.addGroup();
    const auto subject = cover(*outer, {1, 0, 0});
    // The mask is placed from the middle of its object: its centre falls at (50, 30) and, at twice
    // its size, it covers x from 30 to 70 and y from 10 to 50. Outside it nothing of the object
    // shows.
    subject->mask = {.picture = "mask.png", .size = {20, 20}, .position = {0, -20}, .scale = {2, 2}};
    Bitmap shot = shoot();
    EXPECT_THAT(shot.at(40, 30), Is(red));
    EXPECT_THAT(shot.at(60, 30), Is(Pixel{128, 0, 0}));
    EXPECT_THAT(shot.at(40, 70), Is(black));

    // The mask turns about its own centre. The point (50, 10), 20 units above it, now falls at
    // about (-14, -14) within the mask, in the white half, while the former corner (30, 10) falls
    // at (-28, 0), beyond its edge at 20.
    subject->mask->rotation = 45;
    shot = shoot();
    EXPECT_THAT(shot.at(50, 10), Is(red));
    EXPECT_THAT(shot.at(50, 50), Is(Pixel{128, 0, 0}));
    EXPECT_THAT(shot.at(30, 10), Is(black));

    // Masks of parent and child multiply: (50, 50) lies in the grey half of both, so 255 is halved
    // twice, to 64. This mask covers y from 20 to 80, which hides (50, 10) though the inner mask
    // lets it through.
    outer->mask = {.picture = "mask.png", .size = {20, 20}, .position = {40, 50}, .scale = {3, 3}};
    shot = shoot();
    EXPECT_THAT(shot.at(50, 50), Is(Pixel{64, 0, 0}));
    EXPECT_THAT(shot.at(50, 10), Is(black));
}

TEST_F(RendererTest, MasksOnPicturesAndListsTurnWithTheirObjectButNotWithWhatScrolls) {
    picture("mask.png", white, Pixel{128, 128, 128, 255});
    const auto subject = image(picture("plain.png", red, red), {25, 25}, {40, 40});
    subject->mask = {.picture = "mask.png", .size = {20, 20}, .scale = {2, 2}};
    // The list shows 55 to 95 both ways, and its content is placed from its top left corner: the
    // green strip fills the first 20 units and the blue one the remaining 80.
    const auto list = root.add<engine::ScrollView>(engine::ScrollViewOptions{.size = {40, 40}, .scrollHeight = 100});
    list->setPosition({75, 75});
    list->mask = {.picture = "mask.png", .size = {20, 20}, .scale = {2, 2}};
    list->content().add<engine::Rect>(Vec2{40, 20}, Color{0, 1, 0})->setPosition({20, 10});
    list->content().add<engine::Rect>(Vec2{40, 80}, Color{0, 0, 1})->setPosition({20, 60});

    Bitmap shot = shoot();
    EXPECT_THAT(shot.at(15, 25), Is(red));
    EXPECT_THAT(shot.at(35, 25), Is(Pixel{128, 0, 0}));
    EXPECT_THAT(shot.at(65, 60), Is(green));
    EXPECT_THAT(shot.at(85, 60), Is(Pixel{0, 128, 0}));
    EXPECT_THAT(shot.at(65, 90), Is(blue));

    // The picture's mask turns with it, unless it turns back on its own; the list's stays as its content moves.
    subject->rotation = 180;
    // Moves the content up by 20, so the blue strip now starts at the top edge of the list, where
    // the green one was.
    list->scrollTo(20);
    shot = shoot();
    EXPECT_THAT(shot.at(15, 25), Is(Pixel{128, 0, 0}));
    EXPECT_THAT(shot.at(65, 60), Is(blue));
    EXPECT_THAT(shot.at(85, 60), Is(Pixel{0, 0, 128}));
    // The blue strip would reach down here, but the list ends at y = 95.
    EXPECT_THAT(shot.at(75, 99), Is(black));
    // Half a turn of the mask on top of half a turn of the picture brings its white side back to
    // the left.
    subject->mask->rotation = 180;
    EXPECT_THAT(shoot().at(15, 25), Is(red));
}

TEST_F(RendererTest, AnOpaquePictureHidesWhatLiesBeneathOnlyWhereItShowsWhole) {
    picture("mask.png", white, black);
    const Pixel wall{90, 110, 100, 255};
    const Pixel clear{0, 0, 0, 0};
    const Pixel beneath = green;
    const struct {
        std::string change;
        Pixel rightHalf;
        Pixel left;
        // Where the picture covers only in part, the green must still be painted: half alpha gives
        // (110 + 255) / 2 = 183 for the green channel, and adding gives 110 + 255, held at 255. A
        // renderer that left the green out as hidden would fail in every case but the first.
        Pixel right;
    } cases[] = {
        {"none", wall, wall, wall},
        {"a transparent half", clear, wall, beneath},
        {"half its alpha", wall, Pixel{45, 183, 50}, Pixel{45, 183, 50}},
        {"a clip", wall, wall, beneath},
        {"a mask", wall, wall, beneath},
        {"a light that adds", wall, Pixel{90, 255, 100}, Pixel{90, 255, 100}},
    };
    for (const auto& [change, rightHalf, left, right] : cases) {
        // Red is left on the surface, where nothing may show it.
        root.removeChildren();
        cover(root, {1, 0, 0});
        // Only the drawing matters here, not the picture returned: the next shot has the same size
        // and so uses the same camera.
        shoot();
        root.removeChildren();
        cover(root, {0, 1, 0});
        const auto group = root.addGroup();
        // A name for each case, as the right half differs between them and the camera stays the
        // same throughout.
        const auto subject = group->add<engine::Image>(picture(change + ".png", wall, rightHalf), Vec2{100, 100});
        subject->setPosition({50, 50});
        if (change == "half its alpha") {
            subject->alpha = 0.5;
        } else if (change == "a clip") {
            group->clip = engine::Box{0, 0, 50, 100};
        } else if (change == "a mask") {
            // Five times 20 units spans the whole picture, white over its left half and black over
            // its right, where black hides it entirely.
            subject->mask = {.picture = "mask.png", .size = {20, 20}, .scale = {5, 5}};
        } else if (change == "a light that adds") {
            subject->blendMode = BlendMode::add;
        }
        const Bitmap shot = shoot();
        EXPECT_THAT(shot.at(25, 50), Is(left)) << change;
        EXPECT_THAT(shot.at(75, 50), Is(right)) << change;
    }
}

TEST_F(RendererTest, DistortsWithPerspective) {
    // The far edge is a quarter as high, so the picture's middle lies four fifths of the way to it.
    image(picture("wall.png", red, blue), {50, 50}, {100, 80})->cornerOffsets = {{{}, {}, {0, -30}, {0, 30}}};
    const Bitmap shot = shoot();
    // Three heights, because the border has to be a straight upright line all the way: at x = 80
    // the shape reaches from y = 34 to 66.
    for (const int y : {38, 50, 62}) {
        EXPECT_THAT(shot.at(77, y), Is(red));
        EXPECT_THAT(shot.at(83, y), Is(blue));
    }
    // Within the picture's plain rectangle, but above the slanting upper edge, which is at y = 37
    // here.
    EXPECT_THAT(shot.at(90, 20), Is(black));
}

TEST_F(RendererTest, DrawsGradientsStrokesAndClips) {
    const auto clipped = root.addGroup();
    clipped->clip = engine::Box{0, 0, 10, 90};
    cover(*clipped, {1, 0, 0})->bottomFill = Color{0, 0, 1};
    const auto circle = root.add<engine::Circle>(20.0, Color{0, 1, 0});
    circle->setPosition({50, 50});
    circle->strokeWidth = 6;
    const Bitmap shot = shoot();
    EXPECT_THAT(shot.at(5, 0), Is(red));
    // The gradient runs over the full 100 units of the rectangle and not over the clipped part:
    // three quarters of the way down, a quarter of the red is left and three quarters of the blue.
    EXPECT_THAT(shot.at(5, 75), Is(Pixel{63, 0, 192}));
    EXPECT_THAT(shot.at(5, 95), Is(black));
    EXPECT_THAT(shot.at(50, 50), Is(green));
    // This pixel's centre is 20.5 units from the middle, on the stroke, which is white as no
    // colour was set for it. The pixel at (68, 68) is 26.2 away, beyond the stroke.
    EXPECT_THAT(shot.at(70, 50), Is(white));
    EXPECT_THAT(shot.at(68, 68), Is(black));
}

TEST_F(RendererTest, PicksTheVariantForTheScaleAndKeepsTheAreaCentred) {
    image(picture("dot.png", red, red), {50, 50}, {100, 100});
    picture("dot-x2.png", green, green);
    picture("dot-x4.png", blue, blue);
    // The scale is the side over 100, and the largest variant that does not exceed it is taken:
    // 1.9 still shows the plain picture, 2 the x2 one, 3.9 still x2, and 4 the x4 one.
    for (const auto& [side, wanted] : {std::pair{100, red}, {190, red}, {200, green}, {390, green}, {400, blue}}) {
        // The surface is 40 pixels wider than the square area needs, which leaves a black margin
        // of 20 on either side.
        const Bitmap shot = shoot({side + 40, side});
        EXPECT_THAT(shot.at(20, 0), Is(wanted));
        EXPECT_THAT(shot.at(19, 0), Is(black));
        EXPECT_THAT(shot.at(side + 20, 0), Is(black));
    }
}

TEST_F(RendererTest, FramesOfASheetDoNotBleedIntoEachOther) {
    const engine::Sheet sheet = engine::Sheet::regular(picture("sheet.png", red, green).picture, {20, 20}, {10, 20}, 2);
    // Frames count from 1, so this is the red left half. Enlarged more than fivefold and set off
    // the pixel grid, its right edge is sampled right next to the green frame.
    image(sheet.frame(1), {50.3, 50}, {57, 57});
    for (const Pixel& pixel : shoot().pixels) {
        // Exactly zero, without the usual tolerance, since even a faint trace of green comes from
        // the neighbour.
        ASSERT_EQ(pixel.g, 0);
    }
}

TEST_F(RendererTest, ASliceCutBetweenTexelsShowsOnlyItsOwnPicture) {
    // A nine-slice of a plain grey picture 21 units wide, cut at 0.3 and 0.7: the cuts fall between texels in every
    // variant, and each slice is shown at its size in texels, where nothing stretches it.
    constexpr Pixel grey{60, 60, 60, 255};
    constexpr double side = 21;
    // The cuts fall at 6.3 and 14.7 texels in the plain picture, at 12.6 and 29.4 in x2, and at
    // 25.2 and 58.8 in x4.
    constexpr std::array<double, 4> cuts{0, 0.3, 0.7, 1};
    // Off the whole units, so that no slice's edge falls on a pixel's whole edge either.
    constexpr double origin = 10.1;
    // At these scales the variant chosen has just one texel to a pixel.
    for (const int scale : {1, 2, 4}) {
        const std::string name = fmt::format("slab{}.png", scale);
        const auto save = [&](const std::string& file, int variant) {
            const int texels = static_cast<int>(side) * variant;
            savePng(Bitmap({texels, texels}, grey), dataPath() / file);
        };
        save(name, 1);
        save(fmt::format("slab{}-x2.png", scale), 2);
        save(fmt::format("slab{}-x4.png", scale), 4);
        root.removeChildren();
        for (std::size_t row = 0; row < 3; ++row) {
            for (std::size_t column = 0; column < 3; ++column) {
                const engine::Box region{cuts[column], cuts[row], cuts[column + 1], cuts[row + 1]};
                const Vec2 size{region.width() * side, region.height() * side};
                const Vec2 topLeft{origin + region.left * side, origin + region.top * side};
                image({.picture = name, .size = size, .region = region}, topLeft + size * 0.5, size);
            }
        }
        const Bitmap shot = shoot({100 * scale, 100 * scale});
        int wrong = 0;
        std::string first;
        for (int y = 0; y < 100 * scale; ++y) {
            for (int x = 0; x < 100 * scale; ++x) {
                const auto within = [&](int at) {
                    // A pixel belongs to the picture if its centre does. At scale 1 the picture
                    // spans 10.1 to 31.1, so pixels 10 to 30 are grey, 21 in all, with the seams
                    // between slices held to the same grey.
                    return at + 0.5 > origin * scale && at + 0.5 < (origin + side) * scale;
                };
                const bool inside = within(x) && within(y);
                const Pixel wanted = inside ? grey : black;
                if (!testing::Matches(Is(wanted))(shot.at(x, y))) {
                    first = first.empty() ? fmt::format("({}, {}) is {}", x, y, shot.at(x, y).r) : first;
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "at scale " << scale << ", the first " << first;
    }
}

TEST_F(RendererTest, EveryCutOfAPictureShowsItsOwnColourAtAnyScaleWhateverTheAtlasHeld) {
    // Nine-slices of plain pictures, each of its own colour, cut anywhere and shown anywhere: a pixel that is neither
    // the colour nor the black beneath has read texels beyond its picture, and one deep inside that is not the colour
    // lies in a gap. The renderer of a scale draws all of its cases, so that its atlas holds the earlier ones.
    std::mt19937 random(20261229);
    // The upper 24 of the 32 random bits over 2 to the 24th: from 0 up to, but not including, 1.
    // With the fixed seed each run meets the same cases.
    const auto unit = [&] { return static_cast<double>(random() >> 8) / (1 << 24); };
    // Both ends are included.
    const auto whole = [&](int from, int to) { return from + static_cast<int>(random() % (to - from + 1)); };
    // At 1.3 and 2.6 no variant matches the scale, so even the slices at their own size are
    // resampled.
    for (const double scale : {1.0, 1.3, 2.0, 2.6, 4.0}) {
        const PixelSize size{static_cast<int>(100 * scale), static_cast<int>(100 * scale)};
        for (int index = 0; index < 30; ++index) {
            // Kept well away from black, so that the picture and the background cannot be mistaken
            // for each other.
            const Pixel colour{static_cast<std::uint8_t>(whole(40, 215)), static_cast<std::uint8_t>(whole(40, 215)),
                               static_cast<std::uint8_t>(whole(40, 215)), 255};
            const Vec2 units{static_cast<double>(whole(2, 30)), static_cast<double>(whole(2, 30))};
            const std::string name = fmt::format("cut{}-{}.png", scale, index);
            for (const int variant : {1, 2, 4}) {
                const std::string file = variant == 1 ? name : fmt::format("cut{}-{}-x{}.png", scale, index, variant);
                const PixelSize texels{static_cast<int>(units.x) * variant, static_cast<int>(units.y) * variant};
                savePng(Bitmap(texels, colour), dataPath() / file);
            }
            // Cuts at any fraction, now and then a slice narrower than a texel; the middle is stretched or shrunk.
            const auto cutsOf = [&] {
                const double first = unit();
                // In about three cases of ten the middle slice takes at most a twentieth of what
                // remains: with a first cut at 0.4 that is 0.03 of the picture, or 0.6 of a texel
                // when it is 20 texels wide.
                const double second = first + (unit() < 0.3 ? unit() * 0.05 : unit()) * (1 - first);
                return std::array<double, 4>{0, first, second, 1};
            };
            const std::array<double, 4> across = cutsOf();
            const std::array<double, 4> down = cutsOf();
            const Vec2 middle{unit() * 30, unit() * 30};
            const Vec2 origin{5 + unit() * 10, 5 + unit() * 10};
            const auto sizesOf = [](const std::array<double, 4>& cuts, double side, double stretched) {
                // The outer slices keep their own size and only the middle one gets another: a
                // side of 20 cut at 0.25 and 0.6 gives 5, the stretched size, and 8. With at most
                // 30 units for the outer two, 30 for the middle and an origin below 15, everything
                // stays on the stage.
                return std::array<double, 3>{cuts[1] * side, stretched, (1 - cuts[2]) * side};
            };
            const std::array<double, 3> widths = sizesOf(across, units.x, middle.x);
            const std::array<double, 3> heights = sizesOf(down, units.y, middle.y);
            root.removeChildren();
            for (double top = origin.y; const std::size_t row : {0, 1, 2}) {
                // The left edge starts anew in each row and then grows by the widths shown, so
                // each slice begins exactly where the last one ended.
                for (double left = origin.x; const std::size_t column : {0, 1, 2}) {
                    const Vec2 shown{widths[column], heights[row]};
                    const engine::Box region{across[column], down[row], across[column + 1], down[row + 1]};
                    image({.picture = name, .size = units, .region = region}, Vec2{left, top} + shown * 0.5, shown);
                    left += shown.x;
                }
                top += heights[row];
            }
            const engine::Box outer{origin.x * scale, origin.y * scale,
                                    (origin.x + widths[0] + widths[1] + widths[2]) * scale,
                                    (origin.y + heights[0] + heights[1] + heights[2]) * scale};
            const Bitmap shot = shoot(size);
            int strays = 0;
            int gaps = 0;
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    const Pixel pixel = shot.at(x, y);
                    const auto near = [&](Pixel wanted) { return levelsApart(pixel, wanted) <= 1; };
                    const bool isColour = near(colour);
                    // A blend of the colour and black counts as a stray too, so the outer edges
                    // must be hard as well.
                    strays += !isColour && !near(black);
                    // Leaves out half a pixel along the outer edges, where either colour will do:
                    // with the left edge at 7.3, pixel 7 may be black but pixel 8 may not. Seams
                    // between slices are not left out, so a gap there is caught.
                    const bool isDeepInside = x + 0.5 > outer.left + 0.5 && x + 0.5 < outer.right - 0.5 &&
                                              y + 0.5 > outer.top + 0.5 && y + 0.5 < outer.bottom - 0.5;
                    gaps += isDeepInside && !isColour;
                }
            }
            EXPECT_EQ(strays + gaps, 0) << strays << " pixels of other colours and " << gaps << " gaps at scale "
                                        << scale << ", case " << index << ": cut at " << across[1] << ", " << across[2]
                                        << " across and " << down[1] << ", " << down[2] << " down";
        }
    }
}

TEST_F(RendererTest, LogsAMissingPictureOnceAndGoesOn) {
    image({.picture = "absent.png"}, {50, 50});
    EXPECT_THAT(shoot({200, 200}).at(100, 100), Is(black));
    // The second frame asks for the picture again with the same camera, and must not log it again.
    // At scale 2 the log still gives the plain name and not that of a variant.
    shoot({200, 200});
    EXPECT_THAT(logLines, testing::ElementsAre("Missing picture absent.png"));
}

TEST_F(RendererTest, TextIsSharpAtAnyScaleAndItsOutlineLiesAroundIt) {
    EXPECT_NEAR(fonts.advance(Face::game, U'W'), 0.32, 0.01);
    EXPECT_EQ(fonts.advance(Face::gameOutline, U'é'), fonts.advance(Face::game, U'i'));
    // The outline is added first and so lies beneath the red letter, showing only where it reaches
    // past it.
    for (const auto& [face, color] : {std::pair{Face::gameOutline, Color{0, 0, 1}}, {Face::game, Color{1, 0, 0}}}) {
        const auto text = root.add<engine::Text>("I", engine::TextStyle{.face = face, .fontSize = 60});
        text->setPosition({50, 50});
        text->fill = color;
    }
    for (const int side : {100, 250, 600}) {
        const Bitmap shot = shoot({side, side});
        const std::span row(&shot.at(0, side / 2), side);
        const auto count = [&](Pixel wanted) { return std::ranges::count_if(row, testing::Matches(Is(wanted))); };
        EXPECT_THAT(row[side / 2], Is(red));
        // The outline on both sides together takes at least a fortieth of the width, so it grows
        // with the scale: 2, 6 and 15 pixels.
        EXPECT_GE(count(blue), side / 40);
        // What is none of the three colours is a blurred edge. The row crosses four edges, from
        // black to blue to red and back, with two pixels allowed for each. The limit is the same
        // at all sizes, so letters merely enlarged from a small image would exceed it.
        EXPECT_LE(side - count(black) - count(red) - count(blue), 8) << "blurred pixels along the four edges";
    }
}

TEST_F(RendererTest, AMixOfPicturesTextsAndFiltersTakesFewCalls) {
    for (int index = 0; index < 90; ++index) {
        // Ten tiles to a row, nine rows: index 37 lands at (75, 35).
        const Vec2 position{5.0 + index % 10 * 10, 5.0 + index / 10 * 10};
        const auto tile = image(picture(fmt::format("tile{}.png", index % 12), red, blue), position, {10, 10});
        // Twelve pictures in turn, with the filter changing at every tile and the blend mode at
        // every third, and a text after each tile, so neighbours in the list rarely have the same
        // settings.
        tile->filter = Filter::desaturate(index % 2);
        tile->blendMode = index % 3 == 0 ? BlendMode::add : BlendMode::normal;
        root.add<engine::Text>(std::to_string(index), engine::TextStyle{.fontSize = 5})->setPosition(position);
    }
    shoot();
    // There are 180 items, so a change of picture, filter or blend mode, or a switch to text,
    // cannot each cost a call of its own.
    EXPECT_LE(camera->drawCalls(), 15);
}

}  // namespace
}  // namespace host
