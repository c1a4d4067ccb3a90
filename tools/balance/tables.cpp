/*
 * Boils the logs of all runs down to single figures and prints them as Markdown tables. Two
 * helpers gather the raw numbers, one for each level or one for each dungeon, and mean, median or
 * most reduces them. A missing figure travels through as not-a-number: it meets no aim and prints
 * as an empty cell. The aims table compares each figure with its range, and the curve prints the
 * same kinds of figure for one group of dungeons after another.
 */
#include "balance/tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <ranges>

namespace balance {
namespace {

using bot::LevelLog;
using Figures = std::vector<double>;

constexpr model::Range everyDungeon{1, lastDungeon};

bool isNormal(const LevelLog& log) {
    return log.id.type == model::DungeonKind::normal;
}

std::vector<Levels> levelsOf(const std::vector<CampaignRun>& runs) {
    const auto levels = std::views::transform(runs, &CampaignRun::levels);
    return {levels.begin(), levels.end()};
}

/// One figure for each normal level of those dungeons, in each run.
template <class Measure>
Figures perLevel(const std::vector<Levels>& runs, model::Range dungeons, const Measure& measure) {
    Figures figures;
    for (const LevelLog& log : std::views::join(runs)) {
        if (isNormal(log) && log.id.dungeon >= dungeons.low && log.id.dungeon <= dungeons.high) {
            // The measure can be a member of the log or a function; a yes or no counts as 1 or 0.
            figures.push_back(std::invoke(measure, log));
        }
    }
    return figures;
}

/// One sum for each of those dungeons, in each run. A locked mission counts towards the dungeon that it interrupts.
template <class Measure>
Figures perDungeon(const std::vector<Levels>& runs, model::Range dungeons, const Measure& measure) {
    Figures figures;
    for (const Levels& levels : runs) {
        std::map<int, double> sums;
        // Carries the last normal dungeon forward, so the logs must be in the order of play. After
        // a level of dungeon 4, a locked mission is added to dungeon 4; before any normal level it
        // goes to dungeon 1.
        int dungeon = 1;
        for (const LevelLog& log : levels) {
            dungeon = isNormal(log) ? log.id.dungeon : dungeon;
            if (dungeon >= dungeons.low && dungeon <= dungeons.high) {
                sums[dungeon] += std::invoke(measure, log);
            }
        }
        // A dungeon without logs has no entry here, so it gives no figure instead of a 0 that
        // would pull the mean down.
        std::ranges::copy(std::views::values(sums), std::back_inserter(figures));
    }
    return figures;
}

// Each is not a number where there are no figures, which meets no aim.
double mean(const Figures& figures) {
    double sum = 0;
    for (const double figure : figures) {
        sum += figure;
    }
    return figures.empty() ? NAN : sum / static_cast<double>(figures.size());
}

double median(Figures figures) {
    std::ranges::sort(figures);
    // Both indices agree for an odd count: 2 and 2 of five figures. For four they are 1 and 2, and
    // the result lies halfway between them.
    return figures.empty() ? NAN : (figures[(figures.size() - 1) / 2] + figures[figures.size() / 2]) / 2;
}

double most(const Figures& figures) {
    return figures.empty() ? NAN : std::ranges::max(figures);
}

double firstTryPercent(const std::vector<Levels>& runs, model::Range dungeons) {
    // The mean of ones and zeros is a share: 3 levels out of 4 give 75.
    return 100 * mean(perLevel(runs, dungeons, [](const LevelLog& log) { return log.tries == 1 && log.wins == 1; }));
}

double medianShareOfPar(const std::vector<Levels>& runs, model::Range dungeons) {
    return median(perLevel(runs, dungeons, [](const LevelLog& log) {
        // A level that was not won counts as infinitely slow. It sorts last, so the median stays
        // finite as long as fewer than half the levels are lost.
        return log.wins > 0 ? std::chrono::duration<double>(log.time) / log.par : HUGE_VAL;
    }));
}

double minutesWaited(const LevelLog& log) {
    // Converted before the division, so that fractions of a minute survive: 90 gives 1.5.
    return static_cast<double>(log.waited.count()) / 60;
}

struct HardestLevel {
    double medianTries = NAN;
    std::string name;
};

/// Locked missions count too.
HardestLevel hardestLevel(const std::vector<Levels>& runs) {
    std::map<std::tuple<model::DungeonKind, int, int>, Figures> tries;
    for (const LevelLog& log : std::views::join(runs)) {
        // Collects the same level from all runs; a run that did not get there adds nothing to the
        // median.
        tries[{log.id.type, log.id.dungeon, log.id.level}].push_back(log.tries);
    }
    HardestLevel hardest;
    for (const auto& [level, figures] : tries) {
        const auto& [kind, dungeon, number] = level;
        // Written as a negation because the first comparison is with not-a-number, which is false,
        // so the first level always gets in. Later ones must be strictly higher, and a tie keeps
        // the earlier level.
        if (const double tries = median(figures); !(tries <= hardest.medianTries)) {
            hardest = {.medianTries = tries, .name = fmt::format("{} {}.{}", model::nameOf(kind), dungeon, number)};
        }
    }
    return hardest;
}

double percentFinished(const std::vector<CampaignRun>& runs) {
    Figures finished;
    std::ranges::transform(runs, std::back_inserter(finished), [](const CampaignRun& run) { return !run.stuck; });
    return 100 * mean(finished);
}

std::string cell(double figure, int decimals) {
    return std::isnan(figure) ? "" : fmt::format("{:.{}f}", figure, decimals);
}

// Both bounds belong to the range. The decimals only affect printing.
struct Aim {
    std::string what;
    double measured = 0;
    double low = 0;
    double high = 0;
    int decimals = 0;
};

std::vector<Aim> aimsOf(const Runs& runs) {
    const std::vector<Levels> skilled = levelsOf(runs.skilled);
    const std::vector<Levels> casual = levelsOf(runs.casual);
    std::vector<Aim> aims{
        {"Skilled: runs that finish dungeon 50, %", percentFinished(runs.skilled), 100, 100},
        {"Casual: runs that finish dungeon 20, %", percentFinished(runs.casual), 100, 100},
        {"Casual: first tries won in dungeons 1 to 3, %", firstTryPercent(casual, {1, 3}), 90, 100},
        {"Skilled: first tries won in dungeons 30 to 50, %", firstTryPercent(skilled, {30, 50}), 55, 85},
        {"Never tapping: levels won, %", firstTryPercent(runs.idle, everyDungeon), 0, 0},
        {"Gear five dungeons behind: levels won, %", firstTryPercent(runs.lagging, everyDungeon), 0, 50},
        {"Skilled: median time as a share of par", medianShareOfPar(skilled, everyDungeon), 0.6, 1.1, 2},
    };
    for (const auto& [player, levels] : {std::pair("Skilled: ", &skilled), std::pair("Casual: ", &casual)}) {
        const Figures replays = perDungeon(*levels, everyDungeon, &LevelLog::replays);
        // These aims have only an upper limit, so their low end is fixed at 0.
        const auto add = [&](const std::string& what, double measured, double high, int decimals) {
            aims.push_back({player + what, measured, 0, high, decimals});
        };
        const HardestLevel hardest = hardestLevel(*levels);
        add(fmt::format("median tries of the hardest level ({})", hardest.name), hardest.medianTries, 8, 0);
        add("replays for gear a dungeon, mean", mean(replays), 3, 1);
        add("replays for gear a dungeon, most", most(replays), 10, 0);
        add("minutes waited in dungeon 1", most(perDungeon(*levels, {1, 1}, minutesWaited)), 0, 0);
    }
    return aims;
}

}  // namespace

bool printAims(const Runs& runs) {
    bool allMet = true;
    fmt::print("| figure | aim | measured |\n|---|---|---|\n");
    for (const auto& [what, measured, low, high, decimals] : aimsOf(runs)) {
        // Compares the unrounded figure: a mean of 3.04 against a limit of 3 is shown as "3.0
        // (missed)". Not-a-number fails both comparisons.
        const bool isMet = measured >= low && measured <= high;
        const std::string band = low == high ? fmt::format("{:g}", low) : fmt::format("{:g} to {:g}", low, high);
        fmt::print("| {} | {} | {}{} |\n", what, band, cell(measured, decimals), isMet ? "" : " (missed)");
        // Set after printing and without leaving the loop, so the table lists all aims even after
        // a miss.
        allMet = allMet && isMet;
    }
    return allMet;
}

void printCurve(const Runs& runs, int dungeonsInRow) {
    const std::vector<Levels> skilled = levelsOf(runs.skilled);
    const std::vector<Levels> casual = levelsOf(runs.casual);
    fmt::print(
        "| dungeons | gear level | first tries won, % | time / par | replays | minutes waited "
        "| casual: won, % | casual: time / par | lagging: won, % |\n|---|---|---|---|---|---|---|---|---|\n");
    // Needs a positive step, or the loop would not end; the command line checks for that.
    for (int first = 1; first <= lastDungeon; first += dungeonsInRow) {
        // The last row may be shorter. With 7 dungeons in a row, it starts at 50 and is labelled
        // "50" alone.
        const model::Range row{first, std::min(first + dungeonsInRow - 1, lastDungeon)};
        // Cells stay empty where a group has no logs. The lagging trials start after dungeon 5, so
        // with 5 dungeons in a row the first row has no figure for them.
        fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} | {} |\n",
                   row.low == row.high ? std::to_string(first) : fmt::format("{} to {}", row.low, row.high),
                   cell(mean(perLevel(skilled, row, &LevelLog::gearLevel)), 0), cell(firstTryPercent(skilled, row), 0),
                   cell(medianShareOfPar(skilled, row), 2), cell(mean(perDungeon(skilled, row, &LevelLog::replays)), 1),
                   cell(mean(perDungeon(skilled, row, minutesWaited)), 0), cell(firstTryPercent(casual, row), 0),
                   cell(medianShareOfPar(casual, row), 2), cell(firstTryPercent(runs.lagging, row), 0));
    }
}

}  // namespace balance
