// The colours of tiles, and how they relate to the raiders.
#pragma once

#include <optional>

#include "base/random.h"
#include "model/common.h"

namespace model {

// The order carries meaning: colorCodeOf and randomTileColor cast plain numbers to this type, so
// moving an enumerator changes their results.
enum class ColorCode { none, red, green, blue, yellow };
constexpr auto enumeratorNames(ColorCode) {
    return base::names("none", "red", "green", "blue", "yellow");
}

inline constexpr int tileColorCount = 4;

[[nodiscard]] constexpr ColorCode colorCodeOf(Raider raider) {
    return static_cast<ColorCode>(numberOf(raider));
}

/// Nobody for yellow.
[[nodiscard]] constexpr std::optional<Raider> raiderOf(ColorCode color) {
    // Matched by name, so the raiders and their colours must keep identical names.
    return fromName<Raider>(nameOf(color));
}

[[nodiscard]] inline ColorCode randomTileColor(base::Random& random) {
    // Starts at 1 to leave out none, which is 0.
    return static_cast<ColorCode>(random.between(1, tileColorCount));
}

[[nodiscard]] inline Raider randomRaider(base::Random& random) {
    // Needs the raiders numbered from 0 without gaps.
    return static_cast<Raider>(random.between(0, base::enumCount<Raider> - 1));
}

}  // namespace model
