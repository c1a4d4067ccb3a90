#include "host/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr float ceiling = 0.98F;
/// Gain won back with each pair of samples.
constexpr float recovery = 1e-4F;

}  // namespace

void Limiter::apply(std::span<float> samples) {
    for (std::size_t left = 0; left + 1 < samples.size(); left += 2) {
        const float peak = std::max({std::abs(samples[left]), std::abs(samples[left + 1]), ceiling});
        gain_ = std::min(gain_ + recovery, ceiling / peak);
        samples[left] *= gain_;
        samples[left + 1] *= gain_;
    }
}

}  // namespace host
