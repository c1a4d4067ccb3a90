// Keeps the sum of all channels from clipping.
#pragma once

#include <span>

namespace host {

/// Turns the sound down the moment it would pass full scale, and lets it come back over a tenth of a second or so.
/// Whatever stays below full scale passes unchanged.
class Limiter {
public:
    /// `samples` are left and right by turns, and follow on those of the last call.
    void apply(std::span<float> samples);

private:
    float gain_ = 1;
};

}  // namespace host
