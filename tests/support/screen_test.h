// The fixture for tests that play the real game through the driver.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "drive/driver.h"
#include "kit/screen.h"

namespace support {

/// Texts are found by any part of them; a whole match goes before a partial one, and the frontmost before others.
/// The functions that return an AssertionResult say on failure what the screen shows instead.
class ScreenTest : public testing::Test {
protected:
    using Time = std::chrono::milliseconds;
    static constexpr Time patience = 20s;

    ScreenTest();

    /// Platform, seed, screen size and flags. Change them before the game is first touched, or before `restart`.
    drive::DriverOptions options;

    /// The game is built when first asked for, and does not run until `launch`: time enough to set up the
    /// stand-ins and the tuning.
    [[nodiscard]] drive::Driver& driver();
    [[nodiscard]] app::App& app() { return driver().app(); }
    [[nodiscard]] host::Device& device() { return app().device(); }
    [[nodiscard]] engine::Engine& engine() { return app().engine(); }
    [[nodiscard]] kit::GameUi& ui() { return app().ui(); }
    [[nodiscard]] model::PlayerInfo& player() { return ui().playerInfo; }

    /// In place of `launch`, for a test that opens a scene by itself: loads the sounds and the saved player, or a new
    /// one.
    void skipTitle();

    /// Leaves a saved game for the next `launch` or `skipTitle` to find: a new player's, changed by `prepare`.
    void prepareSave(const std::function<void(model::PlayerInfo&)>& prepare = {});
    /// What the save file holds now.
    [[nodiscard]] std::optional<model::PlayerInfo> savedPlayer() {
        return ui().saveFile.loadTable(model::saveFileName);
    }

    /// Puts a blank screen in a scene's place, and notes the parameters that it is opened with.
    template <class Params>
    void standInFor(engine::SceneKey<Params> key, std::optional<Params>& opened, bool keepsPreviousScene = false) {
        ui().scenes.add(key, [this, &opened, keepsPreviousScene](const Params& params) {
            opened = params;
            return std::make_unique<BlankScreen>(ui(), keepsPreviousScene);
        });
    }

    /// Starts the game as a player would, at the title screen.
    void launch(const platform::LaunchArgs& launchArgs = {}) { app().start(launchArgs); }
    /// Ends the game without saving. The next one keeps the save directory and the wall clock.
    void kill();
    void restart(std::chrono::seconds away = 0s);

    void wait(Time time) { driver().wait(time); }
    void tap(engine::Vec2 point) { driver().tap(point); }
    testing::AssertionResult waitUntil(const std::function<bool()>& condition, Time limit = patience);
    /// Until the scene has fully appeared.
    testing::AssertionResult waitForScene(std::string_view name, Time limit = patience);
    testing::AssertionResult waitForText(std::string_view text, Time limit = patience);

    [[nodiscard]] std::optional<engine::Box> findText(std::string_view text);
    [[nodiscard]] testing::AssertionResult hasText(std::string_view text);
    /// Taps the text's middle. Fails the test if the text is not there.
    void tapText(std::string_view text);

    /// Whether a line of the console log holds the text.
    [[nodiscard]] bool logged(std::string_view text);
    /// How often a sound whose file name holds the text, such as "coin_01", has started.
    [[nodiscard]] int timesPlayed(std::string_view sound);

    void shot(const std::filesystem::path& file) { host::savePng(driver().screenshot(), file); }

private:
    struct BlankScreen : kit::Screen {
        BlankScreen(kit::GameUi& context, bool keeps) : Screen(context), keepsPreviousScene(keeps) {}
        void didShow() override {
            if (!keepsPreviousScene) {
                ui.removePreviousScene();
            }
        }
        bool keepsPreviousScene;
    };

    [[nodiscard]] testing::AssertionResult verdict(bool passed, std::string_view wanted);

    drive::TemporaryDirectory saves_;
    std::unique_ptr<drive::Driver> driver_;
};

}  // namespace support
