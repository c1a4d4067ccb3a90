/*
 * Compares the peak memory of a long game with that of a process that only opens a GL surface. The
 * measuring side starts this program again as a probe, once with no rounds and once with many, and
 * reads the peaks from its error stream. Separate processes are needed because a peak never falls:
 * whatever ran earlier in the same process would count too.
 */
#include "bench/easel.h"
#include "bench/process.h"
#include "bench/scorecard.h"
#include "model/catalogue/catalogues.h"

namespace bench {
namespace {

/// The first half of them meets every monster and gear of every level; the second half shows any growth.
constexpr int roundsOfLongRun = 20;
constexpr int gearLevelsPerRound = 10;
constexpr int framesFoughtPerRound = 900;
constexpr int backpackStrokes = 8;
/// Drawing the others would only take time.
constexpr int framesPerPicture = 10;

constexpr std::string_view peakLabel = "Peak megabytes: ";

// Written to the error stream because that is the one a Process reads.
void reportPeak() {
    fmt::print(stderr, "{}{}\n", peakLabel, peakMegabytes());
}

void playRound(StagedGame& game, int round) {
    for (const kit::Destination& scene : StagedGame::allScenes()) {
        game.open(scene);
        game.settle();
        game.run(1s);
    }

    const auto& records = game.app().ui().catalogues.monsters.records();
    std::vector<std::string> monsters;
    for (int slot = 0; slot < model::maxMonstersInWave; ++slot) {
        // Goes on through the records where the last round stopped and starts again at the end.
        // With waves of 5 and 12 records, round 2 would take records 10, 11, 0, 1 and 2.
        monsters.push_back(
            std::next(records.begin(), (round * model::maxMonstersInWave + slot) % records.size())->first);
    }
    game.chooseMonsters(std::move(monsters));
    game.openBattle();
    for (int frame = 0; frame < framesFoughtPerRound; ++frame) {
        game.fightOneFrame();
    }

    // Rounds 0 to 9 give levels 1, 11 and so on up to 91, and round 10 begins again at 1.
    game.stockBackpack(1 + round % (roundsOfLongRun / 2) * gearLevelsPerRound);
    game.openFullBackpack();
    for (int stroke = 0; stroke < backpackStrokes; ++stroke) {
        game.scrollBackpack();
    }
}

void compareWithEmptyWindow(benchmark::State& state, Scorecard& scorecard) {
    const int rounds = scorecard.isBrief() ? 1 : roundsOfLongRun;
    const auto probe = [](int count) { return Process("dunmarrow-bench", {memoryProbeFlag, std::to_string(count)}); };
    // This probe lives only until its one line is read.
    const double empty = std::stod(probe(0).waitForLine(peakLabel));
    std::vector<double> peaks;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Process game = probe(rounds);
        while (std::ssize(peaks) < rounds) {
            peaks.push_back(std::stod(game.waitForLine(peakLabel)));
        }
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["empty window, MB"] = empty;
    scorecard.note({"Peak memory above an empty GL window's", peaks.back() - empty, "MB", 120});
    // Of 20 rounds, this sets the last peak against peaks[9], the one after the tenth round. A
    // brief run has a single peak, so its growth is 0.
    scorecard.note({"Its growth in the second half of a long run", peaks.back() - peaks[(rounds - 1) / 2], "MB", 5});
}

}  // namespace

void runMemoryProbe(int rounds) {
    if (rounds == 0) {
        const host::GlSurface surface(host::GlSurface::Place::offscreen, screenSize);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish();
        reportPeak();
        return;
    }
    StagedGame game(true);
    Easel easel(game.app());
    // The counter lives in the lambda and runs on across rounds, so frames 10, 20, 30 and so on
    // are drawn.
    game.afterFrame = [&easel, frames = 0]() mutable {
        if (++frames % framesPerPicture == 0) {
            easel.draw();
        }
    };
    for (int round = 0; round < rounds; ++round) {
        playRound(game, round);
        reportPeak();
    }
}

void measureMemory(Scorecard& scorecard) {
    scorecard.measure("memory", 1, [&](auto& state) { compareWithEmptyWindow(state, scorecard); });
}

}  // namespace bench
