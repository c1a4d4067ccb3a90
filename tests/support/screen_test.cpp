/*
 * Drives one game at a time through a driver that is built when first needed and dropped by
 * kill(). The save directory and the options belong to the fixture, so they outlive the driver and
 * the next game goes on from them. Waiting steps the driver frame by frame, and the text queries
 * read what it shows at that moment, without waiting.
 */
#include "support/screen_test.h"

#include <algorithm>

#include "model/player_setup.h"

namespace support {
namespace {

bool holds(std::string_view whole, std::string_view part) {
    return whole.find(part) != std::string_view::npos;
}

// For nothing but spaces, min() turns npos into the full length and the text becomes empty;
// find_last_not_of() then gives npos, which wraps to 0 when 1 is added, so the result is empty
// too.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

model::NewRecordOptions newcomer(const kit::GameUi& game) {
    return {.name = "Testers", .systemOs = game.systemOs, .now = game.now()};
}

}  // namespace

ScreenTest::ScreenTest() {
    options.game.saveDirectory = saves_.path();
    options.keepsHistory = true;
}

drive::Driver& ScreenTest::driver() {
    if (!driver_) {
        driver_ = std::make_unique<drive::Driver>(options);
    }
    return *driver_;
}

void ScreenTest::skipTitle() {
    kit::GameUi& game = ui();
    player() =
        model::loadOrBuildPlayer(game.saveFile, newcomer(game), game.catalogues, game.tuning, game.log).playerInfo;
    game.sound.initAudio(game.systemOs);
    // Comes last because it reads the volume from the player loaded above.
    game.sound.setVolume(player());
}

void ScreenTest::prepareSave(const std::function<void(model::PlayerInfo&)>& prepare) {
    kit::GameUi& game = ui();
    model::PlayerInfo record = model::buildNewPlayer(newcomer(game), game.catalogues, game.tuning, game.log);
    if (prepare) {
        prepare(record);
    }
    // Writes only the file and leaves player() as it was. A failed assertion ends this function,
    // not the test that called it.
    ASSERT_TRUE(game.saveFile.saveTable(record, model::saveFileName));
}

void ScreenTest::kill() {
    if (driver_) {
        // Has to be read before the driver is gone; the next driver's clock starts from here.
        options.epoch = driver_->clock().now();
        driver_.reset();
    }
}

void ScreenTest::restart(std::chrono::seconds away) {
    kill();
    // Added after kill(), which overwrites the epoch with the old game's time.
    options.epoch += away.count();
    launch();
}

// The limit counts on the driver's clock, which is read anew before each frame. The condition is
// tested once before the first frame, so one that already holds costs no time, and a limit of zero
// still gets that one test.
testing::AssertionResult ScreenTest::waitUntil(const std::function<bool()>& condition, Time limit) {
    const Time deadline = driver().clock().sinceStart() + limit;
    bool met = condition();
    while (!met && driver().clock().sinceStart() < deadline) {
        driver().frame();
        met = condition();
    }
    return verdict(met, "what was waited for");
}

testing::AssertionResult ScreenTest::waitForScene(std::string_view name, Time limit) {
    // The name alone is not enough, as it can match while the change of scenes is still running.
    // The outer verdict replaces waitUntil()'s general message with one that names the scene.
    return verdict(waitUntil([&] { return driver().scene() == name && !engine().scenes().isChanging(); }, limit), name);
}

testing::AssertionResult ScreenTest::waitForText(std::string_view text, Time limit) {
    return verdict(waitUntil([&] { return findText(text).has_value(); }, limit), text);
}

std::optional<engine::Box> ScreenTest::findText(std::string_view text) {
    std::optional<engine::Box> whole;
    std::optional<engine::Box> partial;
    // Runs through all texts without stopping, so a later match replaces an earlier one of its
    // sort. Looking for "OK" among "OK then" and " OK " gives the second, as spaces at the ends do
    // not count for a whole match.
    for (const engine::ScreenText& shown : driver().texts()) {
        if (trimmed(shown.text) == trimmed(text)) {
            whole = shown.box;
        } else if (holds(shown.text, text)) {
            partial = shown.box;
        }
    }
    return whole ? whole : partial;
}

testing::AssertionResult ScreenTest::hasText(std::string_view text) {
    return verdict(findText(text).has_value(), text);
}

void ScreenTest::tapText(std::string_view text) {
    // Leaves the function when the text is missing, so findText() below has a value to
    // dereference.
    ASSERT_TRUE(hasText(text));
    tap(findText(text)->centre());
}

bool ScreenTest::logged(std::string_view text) {
    return std::ranges::any_of(driver().logLines(), [&](const std::string& line) { return holds(line, text); });
}

int ScreenTest::timesPlayed(std::string_view sound) {
    return static_cast<int>(
        std::ranges::count_if(driver().sounds(), [&](const auto& played) { return holds(played.path, sound); }));
}

testing::AssertionResult ScreenTest::verdict(bool passed, std::string_view wanted) {
    if (passed) {
        // Shown when an EXPECT_FALSE meets a text that should not be there.
        return testing::AssertionSuccess() << "found \"" << wanted << '"';
    }
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << "did not find \"" << wanted << "\"; " << driver().scene() << " shows";
    for (const engine::ScreenText& shown : driver().texts()) {
        failure << " \"" << shown.text << '"';
    }
    return failure;
}

}  // namespace support
