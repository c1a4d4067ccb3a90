// Measures the game's speed and memory, and prints each figure beside its target. See docs/performance.md.
#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "bench/scorecard.h"

namespace {

void printHelp() {
    fmt::print("dunmarrow-bench [--brief] and the flags of\n");
    benchmark::PrintDefaultHelp();
}

int run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2 && arguments[0] == bench::memoryProbeFlag) {
        bench::runMemoryProbe(std::stoi(arguments[1]));
        return EXIT_SUCCESS;
    }
    const bool brief = arguments == std::vector<std::string>{"--brief"};
    if (!brief && !arguments.empty()) {
        printHelp();
        return EXIT_FAILURE;
    }

    bench::Scorecard scorecard(brief);
    bench::measureDrawing(scorecard);
    bench::measureSimulation(scorecard);
    bench::measureLaunch(scorecard);
    bench::measureMemory(scorecard);
    benchmark::RunSpecifiedBenchmarks();
    scorecard.print();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    benchmark::Initialize(&argc, argv, printHelp);
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "dunmarrow-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
