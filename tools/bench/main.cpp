// Measures the game's speed and memory, and prints each figure beside its target. See docs/performance.md.
#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "bench/scorecard.h"
#include "bench/windows.h"

namespace {

void printHelp() {
    fmt::print(
        "dunmarrow-bench [--brief] and the flags of the benchmark library below, or\n"
        "dunmarrow-bench {}: plays every screen in a real window on the X display and checks its picture\n",
        bench::windowCheckFlag);
    benchmark::PrintDefaultHelp();
}

/// The windows of these flags must open on the desktop.
bool opensWindows(const std::vector<std::string>& arguments) {
    return !arguments.empty() && (arguments[0] == bench::windowProbeFlag || arguments[0] == bench::windowCheckFlag);
}

int run(const std::vector<std::string>& arguments) {
    // The memory measurement starts this same program with the flag and a number of rounds, so a
    // probe must return before any benchmark is registered. A count that is no number makes stoi
    // throw, which main reports.
    if (arguments.size() == 2 && arguments[0] == bench::memoryProbeFlag) {
        bench::runMemoryProbe(std::stoi(arguments[1]));
        return EXIT_SUCCESS;
    }
    if (arguments.size() == 3 && arguments[0] == bench::windowProbeFlag) {
        bench::runWindowProbe(arguments[1], arguments[2]);
        return EXIT_SUCCESS;
    }
    if (arguments == std::vector<std::string>{bench::windowCheckFlag}) {
        return bench::runWindowCheck() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const bool brief = arguments == std::vector<std::string>{"--brief"};
    // The library has already taken its own flags out, so whatever is left here is unknown.
    if (!brief && !arguments.empty()) {
        printHelp();
        return EXIT_FAILURE;
    }

    // The measure functions only register their work, which keeps a reference to the scorecard. It
    // must therefore outlive the run, and it has figures to print only after that.
    bench::Scorecard scorecard(brief);
    bench::measureDrawing(scorecard);
    bench::measureSimulation(scorecard);
    bench::measureLaunch(scorecard);
    bench::measureMemory(scorecard);
    bench::measureWindows(scorecard);
    benchmark::RunSpecifiedBenchmarks();
    scorecard.print();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Removes the flags it knows from argv and lowers argc, so the arguments must be copied
    // afterwards.
    benchmark::Initialize(&argc, argv, printHelp);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // SDL reads these variables when it starts up, so they are set before anything opens a window.
    // They replace the user's own values, and processes started from here inherit them.
    if (!opensWindows(arguments)) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        return run(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "dunmarrow-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
