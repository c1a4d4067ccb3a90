// Runs the real game on a virtual clock, without a window: the hands and eyes of tests and tools.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "drive/temporary_directory.h"
#include "host/clocks.h"

namespace host {
class Camera;
}

namespace drive {

struct DriverOptions {
    /// Without a save directory the driver uses a temporary one, never the player's.
    app::Options game;
    std::uint64_t seed = 1;
    /// The wall clock at the start, in seconds since 1970.
    std::int64_t epoch = 1'700'000'000;
    /// Keeps the console log and the sounds played, for `logLines` and `sounds`.
    bool keepsHistory = false;
    /// Plays on the sound card, if there is one.
    bool audible = false;
    /// Hears each line of the console log as it is written.
    base::Log::Sink logListener;
};

/// The same options and the same calls give the same game. Points are in content units.
class Driver {
public:
    /// Builds the game; it runs once `app().start()` is called.
    explicit Driver(DriverOptions options);
    ~Driver();

    /// Runs whole frames until the time has passed. What the last one runs over counts towards the next wait.
    void wait(std::chrono::milliseconds time);
    void frame();

    /// The finger comes down and lifts at once; no time passes.
    void tap(engine::Vec2 point);
    /// The finger moves on with every frame, of which there is at least one.
    void drag(engine::Vec2 from, engine::Vec2 to, std::chrono::milliseconds time);
    void type(std::string_view text);
    /// Presses and releases it.
    void key(engine::Key key);

    [[nodiscard]] const std::string& scene();
    /// Back to front.
    [[nodiscard]] std::vector<engine::ScreenText> texts();
    /// The boxes that would take a touch now.
    [[nodiscard]] std::vector<engine::Box> targets();

    /// Draws the screen. The first call starts GL, and throws if there is none.
    [[nodiscard]] host::Bitmap screenshot();
    /// What the last screenshot took.
    [[nodiscard]] int drawCalls() const;

    [[nodiscard]] app::App& app() { return app_; }
    [[nodiscard]] host::VirtualClock& clock() { return clock_; }
    [[nodiscard]] const std::vector<std::string>& logLines() const { return logLines_; }
    [[nodiscard]] const std::vector<host::ChannelMixer::Played>& sounds() const { return sounds_; }

private:
    [[nodiscard]] app::Options withSaveDirectory(app::Options options);
    void runFrame();

    host::PixelSize screen_;
    host::VirtualClock clock_;
    std::optional<TemporaryDirectory> temporarySaves_;
    std::vector<std::string> logLines_;
    std::vector<host::ChannelMixer::Played> sounds_;
    app::App app_;
    std::unique_ptr<host::Camera> camera_;
    std::int64_t frames_ = 0;
    /// The time up to which the game has been asked to run.
    std::chrono::milliseconds target_{0};
};

}  // namespace drive
