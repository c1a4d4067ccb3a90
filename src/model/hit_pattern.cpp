/*
 * Converts hit patterns to and from lists of integer codes, and works out which tiles of a group
 * do damage. A pattern is a row of hits plus a rule for the tiles beyond it. In code form, 0 and 1
 * are the hits and a negative last code names the rule; looping is written as no code at all.
 */
#include "model/hit_pattern.h"

namespace model {
namespace {

constexpr int stopCode = -2;
constexpr int repeatCode = -1;

bool tileHits(const HitPattern& pattern, std::size_t tile) {
    const std::vector<bool>& hits = pattern.hits;
    if (tile < hits.size()) {
        return hits[tile];
    }
    // An empty pattern must leave here, as `back` and the remainder below both need at least one
    // hit.
    if (hits.empty() || pattern.end == PatternEnd::stop) {
        return false;
    }
    // For hits 1, 0 the fifth tile, index 4, misses under `repeat`, which copies the last hit, but
    // hits under `loop`, which wraps to index 0.
    return pattern.end == PatternEnd::repeat ? hits.back() : hits[tile % hits.size()];
}

}  // namespace

std::optional<HitPattern> hitPatternFromCodes(const std::vector<int>& codes) {
    HitPattern pattern;
    for (const int& code : codes) {
        if (code == 0 || code == 1) {
            pattern.hits.push_back(code == 1);
        } else if (&code == &codes.back() && (code == stopCode || code == repeatCode)) {
            pattern.end = code == stopCode ? PatternEnd::stop : PatternEnd::repeat;
        } else {
            return std::nullopt;
        }
    }
    // Catches an empty list and one that holds an end code alone.
    if (pattern.hits.empty()) {
        return std::nullopt;
    }
    return pattern;
}

std::vector<int> hitPatternCodes(const HitPattern& pattern) {
    std::vector<int> codes(pattern.hits.begin(), pattern.hits.end());
    if (pattern.end != PatternEnd::loop) {
        codes.push_back(pattern.end == PatternEnd::stop ? stopCode : repeatCode);
    }
    return codes;
}

std::vector<bool> calculateTilesThatDoDamage(const HitPattern& pattern, int groupSize) {
    std::vector<bool> tiles;
    for (int tile = 0; tile < groupSize; ++tile) {
        tiles.push_back(tileHits(pattern, tile));
    }
    return tiles;
}

}  // namespace model
