// The small vocabulary that the whole model shares: units of time, raiders and references to art.
#pragma once

#include <chrono>
#include <string>

#include "base/enums.h"
#include "platform/clock.h"

namespace model {

using base::allOf;
using base::EnumMap;
using base::fromName;
using base::nameOf;
using base::numberOf;

using Milliseconds = std::chrono::milliseconds;
using Seconds = std::chrono::seconds;

/// A moment on the wall clock. The default value, the epoch, stands for "long ago".
using WallTime = std::chrono::sys_seconds;

[[nodiscard]] inline WallTime wallTime(const platform::Clock& clock) {
    return WallTime(Seconds(clock.now()));
}

/// `numberOf` gives the raider's slot, which is also the colour code of its tiles.
enum class Raider { red, green, blue };
constexpr auto enumeratorNames(Raider) {
    return base::names("red", "green", "blue");
}

/// No count grows past this, which keeps every sum of counts within an `int`.
inline constexpr int maxCount = 100'000'000;

/// Both ends belong to the range.
struct Range {
    int low = 0;
    int high = 0;
};

/// One frame of a sheet in the art catalogue.
struct SheetFrame {
    std::string directoryName;
    std::string fileName;
    int frameIndex = 1;

    bool operator==(const SheetFrame&) const = default;
};

}  // namespace model
