/*
 * Draws every result from one 64-bit state that moves on a step per draw, so results depend on the
 * seed and on the calls before.
 */
#include "base/random.h"

#include <algorithm>
#include <numeric>

namespace base {

std::uint64_t Random::next() {
    state_ += 0x9e3779b97f4a7c15;
    std::uint64_t bits = state_;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
    // The span fits in 32 bits and the draw has 64, so the remainder's bias is far too small to observe.
    const auto span = static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t{high} - low, 0)) + 1;
    // Even an empty range uses up a draw, so later numbers do not depend on these limits.
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double Random::fraction() {
    // Keeps 53 bits, as many as a double holds exactly.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

std::vector<int> Random::generateRandomTableOrder(int count) {
    std::vector<int> candidates(std::max(count, 0));
    std::iota(candidates.begin(), candidates.end(), 1);

    std::vector<int> order;
    order.reserve(candidates.size());
    while (!candidates.empty()) {
        const auto drawn = candidates.begin() + between(0, static_cast<int>(candidates.size()) - 1);
        order.push_back(*drawn);
        // Erasing keeps the rest ascending, and the order a seed gives depends on that.
        candidates.erase(drawn);
    }
    return order;
}

}  // namespace base
