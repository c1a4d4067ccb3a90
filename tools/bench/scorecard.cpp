/*
 * Registers measurements with the benchmark library and prints the figures they note. Registering
 * runs nothing, so the figures exist only once the benchmarks have run.
 */
#include "bench/scorecard.h"

#include <fmt/core.h>

namespace bench {

void Scorecard::measure(const std::string& name, int iterations, std::function<void(benchmark::State&)> measurement) {
    // With manual time, the measurement itself must set the time of each iteration.
    benchmark::RegisterBenchmark(name.c_str(), std::move(measurement))
        ->Iterations(brief_ ? 1 : iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void Scorecard::print() const {
    fmt::print("\n");
    for (const auto& [name, value, unit, target, moreIsBetter] : figures_) {
        // Asks whether there is a target, not whether it is zero: a target of 0 is judged like the
        // others.
        if (!target) {
            fmt::print("{:<68}{:>9.2f} {}\n", name, value, unit);
            continue;
        }
        const bool isMet = moreIsBetter ? value >= *target : value <= *target;
        fmt::print("{:<68}{:>9.2f} {:<6} {:>8} {:<5} {}\n", name, value, unit, moreIsBetter ? "at least" : "at most",
                   *target, isMet ? "met" : "MISSED");
    }
    for (const std::string& reason : skipped_) {
        fmt::print("Skipped: {}\n", reason);
    }
    if (brief_) {
        fmt::print("These figures come from a brief run and mean little.\n");
    }
}

}  // namespace bench
