/*
 * Runs the game on a virtual clock that moves only when a frame is run, so time passes through
 * `wait`, `frame` and `drag` and nowhere else. Touches, text and keys go straight to the engine
 * between frames, and a caller has to let time pass afterwards for the game to run on. `target_`
 * is the moment up to which waits have been asked for; the clock may be a part of a frame ahead of
 * it.
 */
#include "drive/driver.h"

#include <algorithm>
#include <cmath>

#include "host/video/camera.h"

namespace drive {
namespace {

using engine::TouchPhase;

/// However long the network really needs, a download lasts this many frames of the virtual clock.
constexpr int framesPerDownload = 15;

}  // namespace

// The app's arguments use `clock_` and fill `temporarySaves_`, so both members have to be
// constructed before `app_`. With neither history nor a listener wanted, the log gets an empty
// sink.
Driver::Driver(DriverOptions options)
    : screen_(options.game.size.value_or(app::plainScreen)),
      clock_(options.epoch),
      app_(withSaveDirectory(options.game),
           {.clock = clock_,
            .seed = options.seed,
            .audible = options.audible,
            .logListener = options.keepsHistory || options.logListener
                               ? [this, keeps = options.keepsHistory, listener = options.logListener](
                                     std::string_view line) {
                                     if (listener) {
                                         listener(line);
                                     }
                                     if (keeps) {
                                         logLines_.emplace_back(line);
                                     }
                                 }
                               : base::Log::Sink()}) {
    app_.device().downloader.takeExactly(framesPerDownload);
    if (options.keepsHistory) {
        app_.device().mixer.observe([this](const host::ChannelMixer::Played& sound) { sounds_.push_back(sound); });
    }
}

Driver::~Driver() = default;

void Driver::wait(std::chrono::milliseconds time) {
    // Adding to the target, not to the clock, keeps overshoot from piling up. With frames of 17
    // ms, two waits of 20 ms end at 34 and 51 ms; counted from the clock, the second would end at
    // 68.
    target_ += time;
    while (clock_.sinceStart() < target_) {
        runFrame();
    }
}

void Driver::frame() {
    runFrame();
    // Moves the target up to the clock, so the next wait is counted from the end of this frame.
    target_ = clock_.sinceStart();
}

// Both phases arrive between the same two frames, so a tap takes no time by itself.
void Driver::tap(engine::Vec2 point) {
    app_.engine().touch(TouchPhase::began, point);
    app_.engine().touch(TouchPhase::ended, point);
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to, std::chrono::milliseconds time) {
    // At least one step is made, so even a drag of no duration moves the finger before lifting it.
    const double steps = std::max(1.0, std::round(time / engine::frameTime));
    app_.engine().touch(TouchPhase::began, from);
    for (int step = 1; step <= steps; ++step) {
        frame();
        app_.engine().touch(TouchPhase::moved, from + (to - from) * (step / steps));
    }
    // No frame runs between the last move, which lands exactly on `to`, and the lift, so the
    // finger does not come to rest first.
    app_.engine().touch(TouchPhase::ended, to);
}

void Driver::type(std::string_view text) {
    app_.engine().type(text);
}

void Driver::key(engine::Key key) {
    app_.engine().key({.key = key, .phase = engine::KeyPhase::down});
    app_.engine().key({.key = key, .phase = engine::KeyPhase::up});
}

const std::string& Driver::scene() {
    return app_.engine().scenes().currentName();
}

std::vector<engine::ScreenText> Driver::texts() {
    return app_.engine().stage().visibleTexts();
}

std::vector<engine::Box> Driver::targets() {
    // Nothing is offered for touching during a change of scene, although texts and pictures can
    // still be read.
    return app_.engine().scenes().isChanging() ? std::vector<engine::Box>() : app_.engine().stage().touchTargets();
}

host::Bitmap Driver::screenshot() {
    // The camera is built at the first screenshot and then kept, so runs that take none do without
    // it.
    if (!camera_) {
        camera_ = std::make_unique<host::Camera>(screen_, app_.dataDirectory(), app_.fonts(), app_.log());
    }
    engine::DrawList list;
    app_.engine().stage().draw(list);
    return camera_->shoot(list);
}

int Driver::drawCalls() const {
    return camera_ ? camera_->drawCalls() : 0;
}

app::Options Driver::withSaveDirectory(app::Options options) {
    if (options.saveDirectory.empty()) {
        // The member holds on to the temporary directory for as long as the driver lives; the
        // options carry only its path.
        options.saveDirectory = temporarySaves_.emplace().path();
    }
    return options;
}

void Driver::runFrame() {
    // Frames end on whole milliseconds, so the clock and the engine agree exactly however long the game runs.
    const auto end = std::chrono::round<std::chrono::milliseconds>(++frames_ * engine::frameTime);
    // Taking the difference between rounded ends keeps the rounding from adding up: at 60 frames a
    // second they fall on 17, 33 and 50 ms, which makes steps of 17, 16 and 17.
    const std::chrono::milliseconds elapsed = end - clock_.sinceStart();
    // The clock goes first, so that the game reads the time at the end of the frame while it runs
    // it.
    clock_.advance(elapsed);
    app_.frame(elapsed);
}

}  // namespace drive
