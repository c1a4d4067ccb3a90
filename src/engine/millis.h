// The engine's unit of time. `500ms` and `2s` convert to it.
#pragma once

#include <chrono>

namespace engine {

using Millis = std::chrono::duration<double, std::milli>;

inline constexpr Millis frameTime{1000.0 / 30};

/// As a number of repeats: without end.
inline constexpr int forever = -1;

}  // namespace engine

// Nearly every file of the game writes durations.
using namespace std::chrono_literals;
