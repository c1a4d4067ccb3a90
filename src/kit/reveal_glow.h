// The blaze of light in which a chest or a recipe turns into a piece of gear.
#pragma once

#include "kit/vocabulary.h"

namespace kit {

struct RevealGlowOptions {
    Vec2 emissionPointXY;
    /// What glows. It comes to the front of its group, trembles about its place, and swells and fades in the flash.
    Ref<Node> rootObject;
    Millis delay{0};
    /// Of the small glow that shows from the call on.
    double glowScale = 1;
    Millis rootSwellTime{1000};
    /// Comes under cover of the flash, 2050 ms after the delay: the moment to swap the root for what it becomes.
    Action onReveal;
};

/// The light is drawn in front of what `parent` holds, in its coordinates, and behind the root if that is one of
/// its children. It is gone 2400 ms after the delay.
void revealGlow(GameUi& ui, Group& parent, const RevealGlowOptions& options);

}  // namespace kit
