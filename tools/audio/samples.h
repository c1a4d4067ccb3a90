// Runs of samples, and the filter that shapes them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace audio {

inline constexpr int sampleRate = 44100;
inline constexpr double fullTurn = 2 * std::numbers::pi;

using Signal = std::vector<float>;
using Stereo = std::array<Signal, 2>;

// Rounds to the nearest sample, and takes a negative time as 0: 0.1 s gives 4410.
inline size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * sampleRate));
}

/// A two-pole state-variable filter; it stays stable while its cutoff moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    void tune(double cutoff, double q) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is held at
        // 0.45 of it, which is 19845 Hz. The state is left alone, so a filter can be retuned
        // between samples.
        slope_ = std::tan(std::numbers::pi * std::min(cutoff / sampleRate, 0.45));
        damping_ = 1 / q;
    }

    // Advances the filter by one sample, so samples must come in order and each channel needs its
    // own filter. The three outputs add up to the input.
    Output run(double input) {
        const double band = (bandState_ + slope_ * (input - lowState_)) / (1 + slope_ * (slope_ + damping_));
        const double low = lowState_ + slope_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {low, band * damping_, input - band * damping_ - low};
    }

private:
    double slope_ = 0;
    double damping_ = 1;
    double bandState_ = 0;
    double lowState_ = 0;
};

}  // namespace audio
