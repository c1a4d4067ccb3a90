// Random numbers that come out the same for a seed on every platform and standard library.
#pragma once

#include <cstdint>
#include <vector>

namespace base {

/// A SplitMix64 generator. Neighbouring seeds give unrelated sequences, so a level or dungeon number is a good seed.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// A whole number from `low` to `high`, both included. An empty range gives `low`.
    int between(int low, int high);

    /// A number from 0 up to, but not including, 1.
    double fraction();

    /// The numbers 1 to `count` in a uniformly random order.
    std::vector<int> generateRandomTableOrder(int count);

    /// A copy of `list` in a uniformly random order.
    template <typename T>
    std::vector<T> randomizeTable(const std::vector<T>& list) {
        std::vector<T> shuffled;
        shuffled.reserve(list.size());
        for (const int position : generateRandomTableOrder(static_cast<int>(list.size()))) {
            shuffled.push_back(list[position - 1]);
        }
        return shuffled;
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace base
