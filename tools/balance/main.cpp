/*
 * Reads the options, has all games played and prints two Markdown tables: the aims, then the curve
 * over the dungeons. The tables go to standard output and the endings of the runs to standard
 * error, so the tables can be redirected alone. The exit code is 1 for a missed aim as well as for
 * an exception.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "balance/tables.h"

namespace {

void printEndings(std::string_view player, const std::vector<balance::CampaignRun>& runs, std::uint64_t firstSeed) {
    using Hours = std::chrono::duration<double, std::ratio<3600>>;
    for (std::size_t run = 0; run < runs.size(); ++run) {
        // The position in the list gives the seed, so a run that got stuck can be played again
        // with --first-seed.
        fmt::print(stderr, "{}, seed {}: {:.1f} hours, {}\n", player, firstSeed + run,
                   Hours(runs[run].timePlayed).count(), runs[run].stuck.value_or("finished"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 5;
    // The library may report 0 when it cannot tell the number of threads.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    int dungeonsInRow = 5;
    std::uint64_t firstSeed = 1;

    CLI::App parser("Has the bot play the campaign and prints its balance. Exits with 0 if every aim is met.",
                    "dunmarrow-balance");
    // Applies only to options added afterwards, so it has to come first.
    parser.option_defaults()->always_capture_default();
    parser.add_option("--seeds", seeds, "Games for each player")->check(CLI::PositiveNumber);
    parser.add_option("--first-seed", firstSeed, "Seed of the first game; those that follow count up from it")
        ->check(CLI::PositiveNumber);
    parser.add_option("--jobs", jobs, "Games at a time")->check(CLI::PositiveNumber);
    parser.add_option("--dungeons-in-row", dungeonsInRow, "Of the second table")->check(CLI::PositiveNumber);
    CLI11_PARSE(parser, argc, argv);

    try {
        const balance::Runs runs = balance::playAll(seeds, jobs, firstSeed);
        printEndings("Skilled", runs.skilled, firstSeed);
        printEndings("Casual", runs.casual, firstSeed);
        // Kept until the end, so that the curve is printed even when an aim is missed.
        const bool allMet = balance::printAims(runs);
        fmt::print("\n");
        balance::printCurve(runs, dungeonsInRow);
        return allMet ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "dunmarrow-balance: {}\n", failure.what());
        return 1;
    }
}
