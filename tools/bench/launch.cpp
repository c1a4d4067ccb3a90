/*
 * Times the game's start and measures what it costs while nothing on the screen changes. The first
 * two measurements start the real program as a process of its own, while the third drives a staged
 * game and a window within this one. Each hands its times to the benchmark library and notes one
 * figure at the end.
 */
#include <thread>

#include "bench/process.h"
#include "bench/scorecard.h"
#include "bench/staging.h"
#include "host/window.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int launches = 5;
constexpr int secondsOnTitle = 3;
constexpr int stillFrames = 300;

/// The game itself, from a new process to its first picture.
class LaunchedGame {
public:
    // Blocks until the game logs this line, so whoever holds a LaunchedGame has one that already
    // shows its picture.
    LaunchedGame() { process.waitForLine("The first frame shows"); }

private:
    drive::TemporaryDirectory saves_;

public:
    // Declared after saves_, so that the directory exists before the game starts and the game is
    // killed before the directory goes.
    Process process{"dunmarrow",
                    {"--verbose", "--save-dir", saves_.path(), "--size",
                     fmt::format("{}x{}", screenSize.width, screenSize.height)}};
};

void launchTitle(benchmark::State& state, Scorecard& scorecard) {
    std::vector<Seconds> times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const LaunchedGame game;
        // The time is taken before game goes out of scope, so ending the process is not counted.
        state.SetIterationTime(times.emplace_back(Clock::now() - start).count());
    }
    scorecard.note({"From launch to the title, by the wall clock", inMilliseconds(median(times)), "ms", 1000});
}

/// A loop that never slept would come to 100 per cent.
void watchTitle(benchmark::State& state, Scorecard& scorecard) {
    const LaunchedGame game;
    const Seconds before = game.process.mainThreadTime();
    for (auto _ : state) {
        std::this_thread::sleep_for(1s);
        state.SetIterationTime(1);
    }
    const Seconds awake = game.process.mainThreadTime() - before;
    // Each iteration sleeps one second, so the iterations stand for the seconds watched: 1.5
    // seconds awake in 3 give 50 per cent.
    scorecard.note({"Main loop awake on the title", 100 * awake.count() / state.iterations(), "%", 50});
}

void watchStillScreen(benchmark::State& state, Scorecard& scorecard) {
    StagedGame game;
    app::App& app = game.app();
    game.openFullBackpack();
    host::Window window(app.engine(), screenSize, app.dataDirectory(), app.fonts(), app.log());
    // The first picture is always new. Drawing it before the loop leaves only needless redraws to
    // count.
    window.present();
    double drawn = 0;
    for (auto _ : state) {
        const Seconds time = processorTimeOf([&] {
            game.driver().frame();
            drawn += window.present() ? 1 : 0;
        });
        state.SetIterationTime(time.count());
    }
    scorecard.note({"Frames drawn of an unchanged screen", drawn, "", 0});
}

}  // namespace

void measureLaunch(Scorecard& scorecard) {
    scorecard.measure("launch/title", launches, [&](auto& state) { launchTitle(state, scorecard); });
    scorecard.measure("idle/title", secondsOnTitle, [&](auto& state) { watchTitle(state, scorecard); });
    scorecard.measure("idle/unchanged", stillFrames, [&](auto& state) { watchStillScreen(state, scorecard); });
}

}  // namespace bench
