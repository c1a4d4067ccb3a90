// Turns one tone, noise, pluck or strike layer into samples.
#pragma once

#include "base/random.h"
#include "samples.h"
#include "score.h"

namespace audio {

/// What a voice is asked to play.
struct Note {
    double pitch = 440;
    /// In seconds; for the layers that have neither a hold nor a decay of their own.
    double length = 0.25;
    /// Multiplies every pitch and cutoff.
    double shift = 1;
};

/// Filtered and enveloped, with its peak at 1.
Signal generate(const Layer& layer, const Note& note, base::Random& random);

}  // namespace audio
