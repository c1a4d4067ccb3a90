// Which tiles of a touched group land a hit.
#pragma once

#include <optional>
#include <vector>

namespace model {

/// What happens to the tiles of a group that is longer than the pattern.
enum class PatternEnd {
    stop,    ///< No further hits; written as a last code of -2.
    repeat,  ///< The last entry repeats; written as a last code of -1.
    loop,    ///< The pattern starts again; written without a marker.
};

struct HitPattern {
    std::vector<bool> hits;  ///< Without the end marker.
    PatternEnd end = PatternEnd::loop;

    bool operator==(const HitPattern&) const = default;
};

/// What a weapon does at one fusion level.
struct HitPatternEntry {
    int dmgBase = 1;
    int damage = 1;
    HitPattern hitPattern;

    bool operator==(const HitPatternEntry&) const = default;
};

/// Reads the written form, such as {0, 0, 1, -2}. Nothing unless it is one or more 0s and 1s and at most an end marker.
[[nodiscard]] std::optional<HitPattern> hitPatternFromCodes(const std::vector<int>& codes);

[[nodiscard]] std::vector<int> hitPatternCodes(const HitPattern& pattern);

/// Whether each of a group's tiles hits.
[[nodiscard]] std::vector<bool> calculateTilesThatDoDamage(const HitPattern& pattern, int groupSize);

}  // namespace model
