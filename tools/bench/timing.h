// Stopwatches that a busy machine disturbs as little as may be.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

using Seconds = std::chrono::duration<double>;

[[nodiscard]] inline double inMilliseconds(Seconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

/// The processor time that all threads spend on `work`: a software GL's threads count, waiting for a core does not.
template <class Work>
[[nodiscard]] Seconds processorTimeOf(Work&& work) {
    const std::clock_t start = std::clock();
    work();
    return Seconds(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

[[nodiscard]] inline Seconds median(std::vector<Seconds> times) {
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

}  // namespace bench
