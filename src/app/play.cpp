#include "app/play.h"

#include <random>

#include "app/app.h"
#include "host/clocks.h"
#include "host/window.h"

namespace app {
namespace {

/// A machine that falls further behind than this slows the game down instead of jumping ahead.
constexpr engine::Millis longestCatchUp = 8 * engine::frameTime;

/// Stops the game and its sound for as long as the window is minimised, as a phone does in the background.
void sitOut(App& app, host::Window& window, host::SystemClock& clock) {
    app.engine().systemEvent(engine::SystemEvent::suspend);
    clock.suspend();
    app.device().mixer.setSuspended(true);
    while (window.isMinimised() && !window.isClosed()) {
        window.handleEvents(1h);
    }
    app.device().mixer.setSuspended(false);
    clock.resume();
    app.engine().systemEvent(engine::SystemEvent::resume);
}

}  // namespace

void play(const Options& options) {
    host::SystemClock clock;
    App app(options, {.clock = clock, .seed = std::random_device{}(), .audible = true});
    host::Window window(app.engine(), options.size, app.dataDirectory(), app.fonts(), app.log());
    app.device().system.opener = host::openInBrowser;
    app.start();
    // The title fades in from black, so there is nothing to see before one frame has run.
    app.frame(engine::frameTime);
    window.present();
    app.log().line("The first frame shows");

    engine::Millis nextFrame = clock.sinceStart();
    while (!window.isClosed() && !app.device().system.exitRequested) {
        window.handleEvents(std::chrono::ceil<std::chrono::milliseconds>(nextFrame - clock.sinceStart()));
        if (window.isMinimised()) {
            sitOut(app, window, clock);
        } else if (const engine::Millis now = clock.sinceStart(); now >= nextFrame) {
            for (nextFrame = std::max(nextFrame, now - longestCatchUp); nextFrame <= now;
                 nextFrame += engine::frameTime) {
                app.frame(engine::frameTime);
            }
            window.present();
        }
    }
}

}  // namespace app
