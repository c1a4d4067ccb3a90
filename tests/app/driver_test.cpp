/*
 * Feeds text commands to the game's driver and checks the JSON answers against the state of the
 * running engine. Commands go through answersTo, and the game lives on between its calls, so time
 * and stage contents add up within a test. The window size is set before a test first touches the
 * engine, or again after kill().
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/commands.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "support/screen_test.h"

namespace drive {
namespace {

using engine::TouchPhase;
using nlohmann::json;

class DriverTest : public support::ScreenTest {
protected:
    // Every output line must parse as JSON, or json::parse throws and the test fails.
    std::vector<json> answersTo(const std::string& commands) {
        std::istringstream input(commands);
        std::stringstream output;
        serve(driver(), input, output);
        std::vector<json> answers;
        for (std::string line; std::getline(output, line);) {
            answers.push_back(json::parse(line));
        }
        return answers;
    }
};

TEST_F(DriverTest, ShortWaitsAddUpAndOnlyTheWallClockCanBeSet) {
    int frames = 0;
    engine::Scope scope(engine().scheduler());
    scope.onFrame([&] { ++frames; });
    // Each wait is shorter than a frame, so the remainder has to carry over: 300 waits of 10 ms
    // make 3 s, and 90 frames at 30 a second.
    for (int step = 0; step < 300; ++step) {
        answersTo("wait 10");
    }
    answersTo("clock -3600");
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(driver().clock().sinceStart(), 3s);
    EXPECT_EQ(driver().clock().now(), options.epoch + 3 - 3600);
}

TEST_F(DriverTest, SeesAndTouchesWhatIsOnTheStage) {
    std::vector<TouchPhase> phases;
    const auto pad = engine().stage().root().add<engine::Rect>(engine::Vec2{100, 40});
    pad->setPosition({200, 300});
    pad->onTouch = [&](const engine::TouchEvent& event) {
        phases.push_back(event.phase);
        return true;
    };
    engine().stage().root().add<engine::Text>("Hello", engine::TextStyle{})->setPosition({50, 60});

    // The tap misses the pad and adds no phase. The drag starts and ends on it, as the pad is
    // centred on x 200 and reaches from 150 to 250. back() picks the answer to look.
    const json screen = answersTo("tap 10 10\ndrag 160 300 240 300 70\nlook").back();
    EXPECT_THAT(phases,
                testing::ElementsAre(TouchPhase::began, TouchPhase::moved, TouchPhase::moved, TouchPhase::ended));
    EXPECT_EQ(screen["targets"], json::parse(R"([{"x": 200, "y": 300, "w": 100, "h": 40}])"));
    EXPECT_EQ(screen["texts"][0]["text"], "Hello");
    EXPECT_EQ(screen["texts"][0]["y"], 60);
}

TEST_F(DriverTest, ReportsTheRecordAsItWouldBeSavedWithoutSavingIt) {
    prepareSave([](model::PlayerInfo& record) { record.name = "Before"; });
    skipTitle();
    player().name += " and after";
    const json record = answersTo("record\nquit").front();
    // Checked before savePlayerInfo() below, which overwrites the file that record must leave
    // alone.
    EXPECT_EQ(savedPlayer().value().name, "Before");
    ui().savePlayerInfo();
    EXPECT_EQ(record, json::parse(device().files.read(model::saveFileName).value()));
}

TEST_F(DriverTest, ABadLineGetsAnErrorAndChangesNothing) {
    for (const char* line : {"fly", "wait", "wait -1", "wait nan", "wait 1e300", "wait 5 6", "tap 1", "tap x y",
                             "key up", "type", "shot", "shot /dev/null/a.png", "\xff"}) {
        // Even the byte that is not valid UTF-8 must come back as one parseable line.
        const std::vector<json> answers = answersTo(line);
        ASSERT_EQ(answers.size(), 1) << line;
        EXPECT_TRUE(answers[0].contains("error")) << line;
    }
    EXPECT_EQ(driver().clock().sinceStart(), 0ms);
}

TEST_F(DriverTest, ShootsAtTheScreensSizeAndStopsAtQuit) {
    options.game.size = {768, 1600};
    const std::filesystem::path file = options.game.saveDirectory / "a shot.png";
    // The path contains a space, the blank line gets no answer, and look after quit is never
    // answered, which leaves two answers.
    EXPECT_THAT(answersTo("shot " + file.string() + "\n\nquit\nlook"),
                testing::ElementsAre(json{{"ok", true}}, json{{"ok", true}}));
    EXPECT_EQ(host::loadPng(file).value().size, options.game.size);
    // 768 pixels over 384 units is a scale of 2, so 1600 pixels show 800 units: 60 more above and
    // below the 680.
    EXPECT_EQ(engine().stage().visibleArea(), (engine::Box{0, -60, 384, 740}));
}

TEST_F(DriverTest, AWindowBeyondThePhonesShapesShowsTheNearestOneBetweenBars) {
    struct Case {
        host::PixelSize size;
        engine::Box visible;
        /// Pixels on a bar, and pixels just inside the picture.
        std::vector<std::pair<int, int>> bars, inside;
    };
    // In the first case 680 units fill 700 pixels, so the 510 visible units take 525 and leave
    // bars of 337.5 on each side: 330 is on a bar, 345 is not.
    const std::vector<Case> cases{
        {{1200, 700}, {-63, 0, 447, 680}, {{0, 350}, {330, 350}, {870, 350}, {1199, 350}}, {{345, 0}, {855, 699}}},
        {{400, 1200}, {0, -108, 384, 788}, {{200, 0}, {200, 120}, {200, 1080}, {200, 1199}}, {{0, 145}, {399, 1055}}},
        {{540, 1260}, {0, -108, 384, 788}, {}, {{0, 0}, {539, 1259}}}};
    for (const Case& shape : cases) {
        kill();
        options.game.size = shape.size;
        EXPECT_EQ(engine().stage().visibleArea(), shape.visible);
        // Larger than any visible area, so only the bars can keep a pixel black.
        engine().stage().root().add<engine::Rect>(engine::Vec2{4000, 4000})->setPosition({192, 340});
        const host::Bitmap picture = driver().screenshot();
        for (const auto& [x, y] : shape.bars) {
            EXPECT_EQ(picture.at(x, y), (host::Pixel{0, 0, 0, 255})) << x << ", " << y;
        }
        for (const auto& [x, y] : shape.inside) {
            EXPECT_EQ(picture.at(x, y), (host::Pixel{255, 255, 255, 255})) << x << ", " << y;
        }
    }
}

}  // namespace
}  // namespace drive
