// A swarm of sparkles that bursts from one point and streams to another.
#pragma once

#include "kit/vocabulary.h"

namespace kit {

struct TwinkleFlightOptions {
    Vec2 emissionPointXY;
    Vec2 destinationPointXY;
};

/// Whatever the distance.
inline constexpr Millis twinkleFlightTime = 1800ms;

/// Drawn in `parent`, in its coordinates, and gone after `twinkleFlightTime`.
void twinkleFlight(GameUi& ui, Group& parent, const TwinkleFlightOptions& options);

}  // namespace kit
