/*
 * Rounds by scaling, adding a half and taking the floor, and builds tables of wrapping numbers.
 */
#include "base/numbers.h"

#include <cmath>
#include <limits>

namespace base {

double round(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::floor(value * scale + 0.5) / scale;
}

int roundToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, since casting one beyond int is undefined.
    return static_cast<int>(std::clamp<double>(round(value), Limits::min(), Limits::max()));
}

std::map<int, int> resequenceTable(int first, int last, int start) {
    std::map<int, int> sequence;
    int value = start;
    for (int key = first; key <= last; ++key) {
        sequence[key] = value;
        // Keys 1 to 4 from 3 give 3, 4, 1, 2.
        value = value < last ? value + 1 : first;
    }
    return sequence;
}

}  // namespace base
