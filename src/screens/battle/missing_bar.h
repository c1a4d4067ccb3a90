// The dark bar that covers the lost part of a meter.
#pragma once

#include "screens/battle/context.h"

namespace battle {

/// Hangs from its position, and is hidden while nothing is missing.
class MissingBar : public engine::Rect {
public:
    MissingBar(Group& parent, double length, Color color);

    void jumpTo(double missingFraction);
    /// From where it stands, or from nothing.
    void glideTo(double missingFraction, Millis time, bool fromNothing = false);
};

}  // namespace battle
