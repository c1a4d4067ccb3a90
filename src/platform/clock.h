// The two times the game reads: the calendar's and the time since it started.
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock in whole seconds since 1970. The player can set it, so it may jump either way.
    [[nodiscard]] virtual std::int64_t now() const = 0;

    /// The time since the game started. It never runs backwards.
    [[nodiscard]] virtual std::chrono::milliseconds sinceStart() const = 0;
};

}  // namespace platform
