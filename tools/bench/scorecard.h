// The measurements, and the table that shows each of their figures beside its target.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string name;
    double value = 0;
    std::string unit;
    /// Without one, the figure only shows what another is made of.
    std::optional<double> target;
    bool moreIsBetter = false;
};

class Scorecard {
public:
    /// A brief run only shows that everything can be measured.
    explicit Scorecard(bool brief) : brief_(brief) {}

    [[nodiscard]] bool isBrief() const { return brief_; }

    /// Registers a benchmark of so many iterations, which times them itself.
    void measure(const std::string& name, int iterations, std::function<void(benchmark::State&)> measurement);
    void note(Figure figure) { figures_.push_back(std::move(figure)); }
    /// Says, after the figures, why some could not be measured.
    void skip(std::string reason) { skipped_.push_back(std::move(reason)); }
    void print() const;

private:
    bool brief_;
    std::vector<Figure> figures_;
    std::vector<std::string> skipped_;
};

// Each registers its benchmarks.
void measureDrawing(Scorecard& scorecard);
void measureSimulation(Scorecard& scorecard);
void measureLaunch(Scorecard& scorecard);
void measureMemory(Scorecard& scorecard);
void measureWindows(Scorecard& scorecard);

/// The hidden flag that makes this program one of the two processes whose memory is compared.
inline constexpr const char* memoryProbeFlag = "--memory-probe";
/// Plays so many rounds of all screens, or with none only opens a window, and prints the memory that took.
void runMemoryProbe(int rounds);

}  // namespace bench
