// Lays a sound's layers, voices and tunes out in time.
#pragma once

#include "samples.h"
#include "score.h"

namespace audio {

/// The dry mix. It runs on past the sound's length for as long as anything rings. Always the same for one sound.
Stereo arrange(const Sound& sound, const Score& score);

}  // namespace audio
