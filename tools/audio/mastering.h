// Finishes a mix: the room, the exact length, and a loudness in step with the other sounds.
#pragma once

#include "samples.h"
#include "score.h"

namespace audio {

/// One channel, or two for a stereo sound. A loop's tail is folded into its start, so that it has no seam;
/// any other sound fades to silence at its end.
std::vector<Signal> master(Stereo mix, const Sound& sound);

}  // namespace audio
