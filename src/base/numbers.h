// Rounding, and small sums over lists of numbers.
#pragma once

#include <algorithm>
#include <map>
#include <numeric>
#include <ranges>

namespace base {

/// Rounds to `places` decimals with halves going upwards: 2.5 gives 3 and -2.5 gives -2.
[[nodiscard]] double round(double value, int places = 0);

/// `round` as a whole number. Values beyond the range of `int` saturate and not-a-number gives 0.
[[nodiscard]] int roundToInt(double value);

[[nodiscard]] constexpr double normalizeNumber(double value, double whole) {
    return value / whole;
}

template <std::ranges::range Numbers>
[[nodiscard]] auto totalTableValues(const Numbers& numbers) {
    return std::accumulate(std::ranges::begin(numbers), std::ranges::end(numbers),
                           std::ranges::range_value_t<Numbers>{});
}

/// Not-a-number for an empty list.
template <std::ranges::sized_range Numbers>
[[nodiscard]] double averageTable(const Numbers& numbers) {
    return static_cast<double>(totalTableValues(numbers)) / static_cast<double>(std::ranges::size(numbers));
}

/// Takes 1 from the largest number, the first of them if several are equal.
template <std::ranges::range Numbers>
void reduceHighestValue(Numbers& numbers) {
    if (!std::ranges::empty(numbers)) {
        *std::ranges::max_element(numbers) -= 1;
    }
}

/// Maps the keys `first` to `last` to values that count up from `start` and wrap from `last` back to `first`.
[[nodiscard]] std::map<int, int> resequenceTable(int first, int last, int start);

}  // namespace base
