/*
 * Measures the processor time of battle frames and of building scenes. Each benchmark times only
 * the work it is about and reports that as the iteration's time, so the staging in between does
 * not count. After its loop it notes one figure on the scorecard, next to the bound for it.
 */
#include "bench/scorecard.h"
#include "bench/staging.h"
#include "bench/timing.h"

namespace bench {
namespace {

constexpr int framesSimulated = 30'000;
constexpr int visitsPerScene = 15;
constexpr double leastTimesRealTime = 200;
constexpr double mostBuildMilliseconds = 33;

void simulateBattle(benchmark::State& state, Scorecard& scorecard) {
    StagedGame game;
    game.openBusyBattle();
    Seconds total{};
    for (auto _ : state) {
        const Seconds time = processorTimeOf([&] { game.fightOneFrame(); });
        state.SetIterationTime(time.count());
        total += time;
    }
    // Simulated time over processor time: 30,000 frames that cost as much as 100 frame times would
    // score 300.
    scorecard.note({"Busy battle without drawing, against real time", state.iterations() * engine::frameTime / total,
                    "times", leastTimesRealTime, true});
}

/// Some scenes build part of themselves once they show, so this is the longest step up to the end of the change.
Seconds timeToBuild(StagedGame& game, const kit::Destination& scene) {
    // Every visit starts from the same settled scene, so no earlier change runs on into the
    // timing.
    game.open({kit::scenes::baseMenuNothing});
    game.settle();
    Seconds longest = processorTimeOf([&] { game.open(scene); });
    while (game.app().engine().scenes().isChanging()) {
        longest = std::max(longest, processorTimeOf([&] { game.driver().frame(); }));
    }
    return longest;
}

void buildScene(benchmark::State& state, Scorecard& scorecard, const kit::Destination& scene) {
    StagedGame game;
    std::vector<Seconds> times;
    for (auto _ : state) {
        state.SetIterationTime(times.emplace_back(timeToBuild(game, scene)).count());
    }
    scorecard.note({fmt::format("Building {}, slowest visit", scene.scene), inMilliseconds(std::ranges::max(times)),
                    "ms", mostBuildMilliseconds});
}

}  // namespace

void measureSimulation(Scorecard& scorecard) {
    scorecard.measure("simulate/battle", framesSimulated, [&](auto& state) { simulateBattle(state, scorecard); });
    for (const kit::Destination& scene : StagedGame::allScenes()) {
        // The scene is captured by copy, since the reference is to an element of a list that lives
        // only as long as this loop.
        scorecard.measure(fmt::format("build/{}", scene.scene), visitsPerScene,
                          [&scorecard, scene](auto& state) { buildScene(state, scorecard, scene); });
    }
}

}  // namespace bench
