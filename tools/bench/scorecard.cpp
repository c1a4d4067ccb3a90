#include "bench/scorecard.h"

#include <fmt/core.h>

namespace bench {

void Scorecard::measure(const std::string& name, int iterations, std::function<void(benchmark::State&)> measurement) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(measurement))
        ->Iterations(brief_ ? 1 : iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void Scorecard::print() const {
    fmt::print("\n");
    for (const auto& [name, value, unit, target, moreIsBetter] : figures_) {
        const bool isMet = moreIsBetter ? value >= target : value <= target;
        fmt::print("{:<58}{:>9.2f} {:<6} {:>8} {:<5} {}\n", name, value, unit, moreIsBetter ? "at least" : "at most",
                   target, isMet ? "met" : "MISSED");
    }
    if (brief_) {
        fmt::print("These figures come from a brief run and mean little.\n");
    }
}

}  // namespace bench
