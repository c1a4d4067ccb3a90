// Frames painted only where they changed must look just as the same frames painted whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "app/data_directory.h"
#include "bench/staging.h"
#include "drive/temporary_directory.h"
#include "engine/scene.h"
#include "host/video/camera.h"
#include "host/video/gl_surface.h"
#include "host/video/renderer.h"
#include "kit/popup.h"

namespace host {
namespace {

using engine::Box;
using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using engine::Vec2;

/// The largest surface that the frames are drawn on.
constexpr PixelSize largest{400, 720};

/// The driver may round a channel a level either way, as the quads of a frame fall into draw calls differently when
/// only part of it is painted. What is stale or missing is further off than that.
bool alike(Pixel a, Pixel b) {
    return levelsApart(a, b) <= 1;
}

/// Renderers side by side, each with a context of its own: two paint only what changed, one with a kept copy of its
/// frame and one on a surface that keeps its picture, and the third paints every frame whole.
class Twins {
public:
    Twins(const std::filesystem::path& data, FontLibrary& fonts, const base::Log& log)
        : partial_(data, fonts, log), kept_(data, fonts, log), whole_(data, fonts, log) {
        EXPECT_TRUE(kept_.surface.keepsPicture());
        kept_.renderer.setSurfaceKeepsPicture(true);
        whole_.renderer.setDrawsWhole(true);
    }

    /// Draws the list with all three, and says where their pictures differ.
    testing::AssertionResult draw(const DrawList& list, PixelSize size) {
        whole_.surface.makeCurrent();
        whole_.renderer.draw(list, size);
        const Bitmap whole = whole_.renderer.readPixels();
        kept_.surface.makeCurrent();
        kept_.renderer.draw(list, size);
        keptShares.push_back(kept_.renderer.redrawnShare());
        testing::AssertionResult kept = compare(kept_.renderer.readPixels(), whole, size);
        partial_.surface.makeCurrent();
        partial_.renderer.draw(list, size);
        shares.push_back(partial_.renderer.redrawnShare());
        if (!kept) {
            return kept << " on a surface that keeps its picture";
        }
        return compare(partial_.renderer.readPixels(), whole, size);
    }

    void setDrawsWhole(bool drawsWhole) {
        partial_.renderer.setDrawsWhole(drawsWhole);
        kept_.renderer.setDrawsWhole(drawsWhole);
    }
    void invalidate() {
        partial_.renderer.invalidate();
        kept_.renderer.invalidate();
    }

    /// Of the partly painted frames, in order: with a kept copy, and on a surface that keeps its picture.
    std::vector<double> shares;
    std::vector<double> keptShares;

private:
    testing::AssertionResult compare(const Bitmap& partial, const Bitmap& whole, PixelSize size) const {
        int differing = 0;
        std::optional<std::pair<int, int>> first;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                if (!alike(partial.at(x, y), whole.at(x, y))) {
                    ++differing;
                    first = first.value_or(std::pair(x, y));
                }
            }
        }
        if (differing == 0) {
            return testing::AssertionSuccess();
        }
        const auto [x, y] = *first;
        const auto channels = [](Pixel pixel) { return std::array<int, 3>{pixel.r, pixel.g, pixel.b}; };
        return testing::AssertionFailure()
               << "frame " << shares.size() << ": " << differing << " pixels differ, the first at (" << x << ", " << y
               << "), painted partly " << testing::PrintToString(channels(partial.at(x, y))) << " and whole "
               << testing::PrintToString(channels(whole.at(x, y)));
    }

    struct Painter {
        Painter(const std::filesystem::path& data, FontLibrary& fonts, const base::Log& log)
            : surface(GlSurface::Place::offscreen, largest), renderer(data, fonts, log) {}
        GlSurface surface;
        Renderer renderer;
    };

    Painter partial_;
    Painter kept_;
    Painter whole_;
};

/// Hand-made lists on a stage of 100 by 100 units, with pictures made on the spot.
class HandMadeFrames : public testing::Test {
protected:
    HandMadeFrames() {
        const auto save = [&](const std::string& name, Pixel left, Pixel right) {
            Bitmap bitmap({20, 20});
            for (int index = 0; Pixel & pixel : bitmap.pixels) {
                pixel = index++ % 20 < 10 ? left : right;
            }
            savePng(bitmap, data_.path() / name);
        };
        save("wall.png", {90, 110, 100, 255}, {60, 80, 70, 255});
        save("half.png", {200, 100, 0, 255}, {0, 0, 0, 0});
        save("mask.png", {255, 255, 255, 255}, {100, 100, 100, 255});
        Bitmap round({20, 20});
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool inside = std::hypot(x + 0.5 - 10, y + 0.5 - 10) < 7;
                round.at(x, y) = inside ? Pixel{255, 220, 120, 255} : Pixel{0, 0, 0, 0};
            }
        }
        savePng(round, data_.path() / "round.png");
        list.visibleArea = {0, 0, 100, 100};
        list.clips = {{.box = list.visibleArea}, {.box = {20, 20, 70, 70}}};
    }

    static DrawItem quad(std::string_view picture, const Box& box, Color color = {}) {
        return {.shape = engine::DrawQuad{
                    .picture = picture,
                    .region = {0, 0, 1, 1},
                    .corners =
                        {{{box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}}},
                    .topColor = color,
                    .bottomColor = color}};
    }

    /// About the middle of its corners.
    static void turn(DrawItem& item, double degrees) {
        auto& corners = std::get<engine::DrawQuad>(item.shape).corners;
        const Vec2 centre = (corners[0] + corners[2]) * 0.5;
        const double angle = degrees * std::numbers::pi / 180;
        for (Vec2& corner : corners) {
            const Vec2 from = corner - centre;
            corner = centre + Vec2{from.x * std::cos(angle) - from.y * std::sin(angle),
                                   from.x * std::sin(angle) + from.y * std::cos(angle)};
        }
    }

    static DrawItem disc(Vec2 centre, double radius, Color color) {
        return {.shape =
                    engine::DrawDisc{.transform = engine::Transform::shift(centre), .radius = radius, .color = color}};
    }

    static DrawItem text(Vec2 topLeft, std::string line) {
        return {.shape = engine::DrawText{.transform = engine::Transform::shift(topLeft),
                                          .line = std::move(line),
                                          .size = 12,
                                          .color = {1, 1, 0.5}}};
    }

    FontLibrary fonts{app::findDataDirectory() / "fonts"};
    base::Log log{[](std::string_view) {}};
    DrawList list;

private:
    drive::TemporaryDirectory data_;

protected:
    Twins twins{data_.path(), fonts, log};
};

TEST_F(HandMadeFrames, EveryKindOfChangeLooksAsAWholeRedraw) {
    list.items = {quad("wall.png", {0, 0, 100, 100}),
                  quad("half.png", {10, 10, 40, 40}),
                  quad("", {30, 30, 60, 50}, Color{0.2, 0.4, 1, 0.6}),
                  disc({70, 70}, 12, {1, 0, 0, 0.8}),
                  text({5, 80}, "Gold 120"),
                  quad("half.png", {50, 15, 90, 45})};
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"the first frame", [] {}},
        {"nothing changes", [] {}},
        {"an item moves", [&] { std::get<engine::DrawQuad>(list.items[1].shape).corners[2].x += 7.3; }},
        {"an item appears",
         [&] {
             list.items.push_back(quad("", {44, 44, 58, 96}, {0, 1, 0, 0.5}));
         }},
        {"an item vanishes", [&] { list.items.erase(list.items.begin() + 2); }},
        {"overlapping items change order", [&] { std::swap(list.items[1], list.items[2]); }},
        {"an item changes only its clip", [&] { list.items[1].clip = 1; }},
        {"a clip gains a mask",
         [&] {
             list.clips[1].masks[0] = {.picture = "mask.png",
                                       .toPicture = {.a = 0.02, .d = 0.02, .tx = -0.4, .ty = -0.4}};
         }},
        {"the mask moves", [&] { list.clips[1].masks[0].toPicture.tx += 0.1; }},
        {"a text changes one character", [&] { std::get<engine::DrawText>(list.items[3].shape).line = "Gold 121"; }},
        {"a disc grows", [&] { std::get<engine::DrawDisc>(list.items[1].shape).radius = 15.5; }},
        {"a quad turns away in perspective",
         [&] {
             auto& wall = std::get<engine::DrawQuad>(list.items[4].shape);
             wall.corners[2].y -= 10, wall.corners[3].y += 10, wall.q = {1, 1, 0.5, 0.5};
         }},
        {"an item changes its blend mode", [&] { list.items[4].blendMode = engine::BlendMode::add; }},
        {"a veil covers everything",
         [&] {
             list.items.push_back(quad("", {0, 0, 100, 100}, {0, 0, 0, 0.5}));
         }},
        {"a popup stands on it",
         [&] {
             list.items.push_back(quad("wall.png", {20, 30, 80, 70}));
         }},
        {"the popup goes", [&] { list.items.resize(list.items.size() - 2); }},
        {"an opaque picture hides all",
         [&] {
             list.items.push_back(quad("wall.png", {-5, -5, 105, 105}));
         }},
        {"and moves off", [&] { std::get<engine::DrawQuad>(list.items.back().shape).corners = {}; }},
        {"a round picture appears",
         [&] {
             list.items.push_back(quad("round.png", {55, 5, 95, 45}));
         }},
        {"and turns", [&] { turn(list.items.back(), 30); }},
        {"and turns on", [&] { turn(list.items.back(), 25); }},
    };
    for (const PixelSize size : {PixelSize{100, 100}, {250, 210}}) {
        const DrawList start = list;
        for (const auto& [step, change] : steps) {
            change();
            EXPECT_TRUE(twins.draw(list, size)) << step << " at " << size.width << " by " << size.height;
        }
        list = start;
    }
    EXPECT_THAT(twins.shares, testing::Contains(testing::AllOf(testing::Gt(0), testing::Lt(0.5))));
}

TEST_F(HandMadeFrames, ARoundPictureOnABentQuadLeavesNothingBehindAsItTurnsAndMoves) {
    // One corner pushed inside the others: a quad that is not convex has no view in perspective, so its weights stay
    // 1, as a parallelogram's do, though its corners span no parallelogram.
    DrawItem banner = quad("round.png", {}, {});
    std::get<engine::DrawQuad>(banner.shape).corners = {{{50, 10}, {50, 50}, {90, 50}, {62, 38}}};
    list.items = {quad("wall.png", {0, 0, 100, 100}), banner};
    for (const PixelSize size : {PixelSize{100, 100}, {250, 210}}) {
        for (int frame = 0; frame < 8; ++frame) {
            EXPECT_TRUE(twins.draw(list, size)) << "frame " << frame << " at " << size.width << " by " << size.height;
            turn(list.items[1], 7);
            for (Vec2& corner : std::get<engine::DrawQuad>(list.items[1].shape).corners) {
                corner = corner + Vec2{-1.5, 0.5};
            }
        }
    }
}

TEST_F(HandMadeFrames, ARoundPictureOnAnyQuadLeavesNothingBehindAsItMoves) {
    // Corners anywhere, with the weights of 1 that every quad gets that is not convex: bent, crossed, mirrored, turned
    // parallelograms, and now and then two corners on one point. Each is drawn over a wall, then moved.
    std::mt19937 random(20261229);
    const auto unit = [&] { return static_cast<double>(random() >> 8) / (1 << 24); };
    for (int index = 0; index < 150; ++index) {
        DrawItem banner = quad("round.png", {}, {});
        auto& corners = std::get<engine::DrawQuad>(banner.shape).corners;
        for (Vec2& corner : corners) {
            corner = {10 + unit() * 80, 10 + unit() * 80};
        }
        if (index % 3 == 0) {
            corners[2] = corners[1] + corners[3] - corners[0];
        } else if (index % 10 == 1) {
            corners[2] = corners[index % 2];
        }
        list.items = {quad("wall.png", {0, 0, 100, 100}), banner};
        EXPECT_TRUE(twins.draw(list, {100, 100})) << "case " << index;
        const Vec2 by{unit() * 6 - 3, unit() * 6 - 3};
        for (Vec2& corner : std::get<engine::DrawQuad>(list.items[1].shape).corners) {
            corner = corner + by;
        }
        EXPECT_TRUE(twins.draw(list, {100, 100})) << "case " << index << ", moved";
    }
}

TEST_F(HandMadeFrames, WholeFramesAndPartOnesFollowEachOther) {
    list.items = {quad("wall.png", {0, 0, 100, 100}), quad("half.png", {10, 10, 40, 40}), text({5, 80}, "x")};
    const auto move = [&](double by) { std::get<engine::DrawQuad>(list.items[1].shape).corners[0].x += by; };
    const testing::Matcher<double> whole = 1.0;
    const testing::Matcher<double> part = testing::AllOf(testing::Gt(0), testing::Lt(0.2));
    const struct {
        std::string step;
        std::function<void()> change;
        testing::Matcher<double> share;
    } steps[] = {
        {"the first frame", [] {}, whole},
        {"the kept frame is filled", [&] { move(1); }, whole},
        {"a small change", [&] { move(1); }, part},
        {"nothing changes", [] {}, 0.0},
        {"most of the surface changes", [&] { list.items[0].blendMode = engine::BlendMode::add; }, whole},
        {"a small change after a large one", [&] { move(1); }, whole},
        {"then partly again", [&] { move(1); }, part},
        {"the context is lost", [&] { twins.invalidate(); }, whole},
        {"whole on request", [&] { twins.setDrawsWhole(true); }, whole},
        {"and partly once the kept frame is filled", [&] { twins.setDrawsWhole(false); }, whole},
        {"again", [&] { move(1); }, part},
        {"the visible area grows", [&] { list.visibleArea.right = 120; }, whole},
    };
    for (const auto& [step, change, share] : steps) {
        change();
        EXPECT_TRUE(twins.draw(list, {100, 100})) << step;
        EXPECT_THAT(twins.shares.back(), share) << step;
    }
}

/// The real game's screens, frame after frame, as a window would show them.
TEST(PartialRedraw, TheGamesScreensLookAsTheyDoDrawnWhole) {
    bench::StagedGame game;
    Twins twins(game.app().dataDirectory(), game.app().fonts(), game.app().log());
    PixelSize size{270, 480};
    std::string failures;
    int failingFrames = 0;
    game.afterFrame = [&] {
        DrawList list;
        game.app().engine().stage().draw(list);
        const testing::AssertionResult same = twins.draw(list, size);
        failingFrames += !same;
        if (!same && failures.size() < 2000) {
            failures += fmt::format("{}: {}\n", game.driver().scene(), same.message());
        }
    };
    for (const kit::Destination& destination : bench::StagedGame::allScenes()) {
        game.open(destination);
        game.settle();
        game.run(700ms);
    }
    game.open({kit::scenes::mainMenu});
    game.settle();
    auto& scene = *game.app().engine().scenes().current();
    const engine::Ref<kit::Popup> popup =
        kit::buildTutorialPopup(game.app().ui(), scene.overlay(), {.popupToBuild = "backpackContinue1"});
    game.run(1s);
    popup->closeThen({});
    game.run(1s);
    size = {360, 640};
    game.run(300ms);

    game.openFullBackpack();
    game.scrollBackpack();
    size = {400, 720};
    game.openBusyBattle();
    for (int frame = 0; frame < 120; ++frame) {
        game.fightOneFrame();
    }
    EXPECT_EQ(failures, "") << failingFrames << " frames of " << twins.shares.size() << " differ";
    const auto partlyDrawn = std::ranges::count_if(twins.shares, [](double share) { return share < 0.5; });
    EXPECT_GT(partlyDrawn, std::ssize(twins.shares) / 4) << "of " << twins.shares.size() << " frames";
}

/// A long run of play drawn in part, each frame that differs from the last compared with the picture of a renderer
/// made for that frame alone, whose atlas and texture cache hold nothing drawn before. A picture must follow from the
/// frame's draw list, and not from what the atlas held when it was drawn.
class AfterALongRun : public testing::TestWithParam<PixelSize> {};

TEST_P(AfterALongRun, EveryFrameLooksAsAFreshRenderersPicture) {
    const PixelSize size = GetParam();
    bench::StagedGame game(false, size);
    app::App& app = game.app();
    // Both ways of painting in part: with a kept copy of the frame, and on a surface that keeps its picture.
    struct Painter {
        Painter(PixelSize size, app::App& app)
            : surface(GlSurface::Place::offscreen, size), renderer(app.dataDirectory(), app.fonts(), app.log()) {}
        GlSurface surface;
        Renderer renderer;
        std::string_view name;
    };
    std::array<Painter, 2> painters{Painter(size, app), Painter(size, app)};
    painters[0].name = "with a kept copy";
    painters[1].name = "on a kept surface";
    ASSERT_TRUE(painters[1].surface.keepsPicture());
    painters[1].renderer.setSurfaceKeepsPicture(true);
    // Fresh pictures take long, so one in about nine changed frames is compared, at random gaps, and every one of the
    // last scenes. A fixed stride would only ever meet the same few steps of an animation whose period it shares.
    std::mt19937 random(20261229);
    int longestGap = 17;
    int untilNext = 0;
    int compared = 0;
    /// Of each scene and way of painting: the frames that differ, and the most pixels and levels by which one does.
    std::map<std::string, std::array<int, 3>, std::less<>> differences;
    game.afterFrame = [&] {
        DrawList list;
        app.engine().stage().draw(list);
        bool hasChanged = false;
        for (Painter& painter : painters) {
            painter.surface.makeCurrent();
            painter.renderer.draw(list, size);
            hasChanged = hasChanged || painter.renderer.redrawnShare() > 0;
        }
        if (!hasChanged || untilNext-- > 0) {
            return;
        }
        untilNext = static_cast<int>(random() % longestGap);
        const Bitmap fresh = Camera(size, app.dataDirectory(), app.fonts(), app.log()).shoot(list);
        ++compared;
        for (Painter& painter : painters) {
            painter.surface.makeCurrent();
            const Bitmap partial = painter.renderer.readPixels();
            int differing = 0;
            int most = 0;
            for (std::size_t index = 0; index < partial.pixels.size(); ++index) {
                const Pixel a = partial.pixels[index];
                const Pixel b = fresh.pixels[index];
                const int off = levelsApart(a, b);
                differing += off > 2;
                most = std::max(most, off);
            }
            if (differing > 0) {
                auto& [frames, pixels, levels] = differences[fmt::format("{} {}", game.driver().scene(), painter.name)];
                ++frames, pixels = std::max(pixels, differing), levels = std::max(levels, most);
            }
        }
    };
    for (const kit::Destination& destination : bench::StagedGame::allScenes()) {
        game.open(destination);
        game.settle();
        game.run(700ms);
    }
    game.openBusyBattle();
    for (int frame = 0; frame < 60; ++frame) {
        game.fightOneFrame();
    }
    // The pictures whose slices are cut between texels, after all that history.
    longestGap = 1;
    untilNext = 0;
    const std::vector<kit::Destination> scenes = bench::StagedGame::allScenes();
    const auto lootDrop = std::ranges::find(scenes, kit::scenes::lootDropA.name, &kit::Destination::scene);
    ASSERT_NE(lootDrop, scenes.end());
    for (const kit::Destination& destination : {*lootDrop, kit::Destination{kit::scenes::mainMenu}}) {
        game.open(destination);
        game.settle();
        game.run(300ms);
    }
    game.openFullBackpack();
    std::string failures;
    for (const auto& [scene, difference] : differences) {
        const auto [frames, pixels, levels] = difference;
        failures += fmt::format("{}: {} frames, up to {} pixels by up to {} levels\n", scene, frames, pixels, levels);
    }
    EXPECT_EQ(failures, "") << "of " << compared << " frames compared";
    EXPECT_GT(compared, 40);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AfterALongRun,
                         testing::Values(PixelSize{384, 680}, PixelSize{768, 1360}, PixelSize{540, 960}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace host
