/*
 * Turns a raw mix into finished channels. Each channel is first lengthened so that echoes have
 * room to ring out, then gets the reverb, loses its offset and is cut to the sound's length. Level
 * and peak are measured on that final cut, as the highest over the channels. One common gain comes
 * last, which keeps the balance between left and right.
 */
#include "mastering.h"

namespace audio {
namespace {

constexpr double reverbTail = 3;
/// Leaves the encoder room to overshoot.
constexpr double peakLimit = 0.79;

/// A stone chamber: damped echoes side by side, smeared by a chain of all-pass delays.
void addReverb(Signal& signal, double amount, size_t spread) {
    constexpr double feedback = 0.85;
    constexpr double damping = 0.4;
    Signal wet(signal.size());
    for (const size_t delay : {1319, 1487, 1601, 1759, 1913, 2053, 2213, 2371}) {
        std::vector<double> line(delay + spread);
        double dulled = 0;
        for (size_t index = 0; index < signal.size(); ++index) {
            // Holds what was written one line length ago, so it is read before it is overwritten
            // below.
            double& slot = line[index % line.size()];
            wet[index] += static_cast<float>(slot / 8);
            // Mixes 0.6 of the echo with 0.4 of the previous value, so each round trip comes back
            // duller as well as quieter.
            dulled = std::lerp(slot, dulled, damping);
            slot = signal[index] + dulled * feedback;
        }
    }
    for (const size_t delay : {601, 431, 307, 193}) {
        std::vector<double> line(delay + spread);
        for (size_t index = 0; index < wet.size(); ++index) {
            double& slot = line[index % line.size()];
            const double entering = wet[index] + 0.6 * slot;
            wet[index] = static_cast<float>(slot - 0.6 * entering);
            slot = entering;
        }
    }
    Filter rumble;
    rumble.tune(180, 0.7);
    for (size_t index = 0; index < signal.size(); ++index) {
        signal[index] += static_cast<float>(rumble.run(wet[index]).high * amount * 2);
    }
}

void removeOffset(Signal& signal) {
    Filter filter;
    filter.tune(28, 0.7);
    for (float& sample : signal) {
        sample = static_cast<float>(filter.run(sample).high);
    }
}

void cutToLength(Signal& signal, const Sound& sound) {
    const size_t length = samplesIn(sound.length);
    if (sound.loop) {
        // The tail wraps as often as needed: with a length of 1 s, the samples at 1 s and 2 s both
        // land on the first one.
        for (size_t index = length; index < signal.size(); ++index) {
            signal[index % length] += signal[index];
        }
    } else {
        // A quarter of the sound, but at most 0.25 s: a sound of 0.4 s fades over 0.1 s.
        const size_t fade = std::min(length / 4, samplesIn(0.25));
        for (size_t left = 0; left < fade; ++left) {
            signal[length - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
        }
    }
    signal.resize(length);
}

/// The mean level of the loudest tenth of a second, with the deep notes that the ear discounts left out.
double loudness(const Signal& signal) {
    const size_t window = samplesIn(0.1);
    Filter ear;
    ear.tune(120, 0.5);
    // Running sums with a leading 0, so that the energy of a window is one subtraction.
    std::vector<double> energy{0};
    double loudest = 0;
    for (const float sample : signal) {
        energy.push_back(energy.back() + std::pow(ear.run(sample).high, 2));
        loudest = std::max(loudest, energy.back() - (energy.size() > window ? energy[energy.size() - 1 - window] : 0));
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

}  // namespace

std::vector<Signal> master(Stereo mix, const Sound& sound) {
    std::vector<Signal> channels(mix.begin(), mix.begin() + (sound.stereo ? 2 : 1));
    // These floors keep the divisions below defined when every channel is silent.
    double level = 1e-9;
    double peak = 1e-9;
    for (size_t spread = 0; Signal & channel : channels) {
        channel.resize(std::max(channel.size(), samplesIn(sound.length)) + samplesIn(reverbTail));
        addReverb(channel, sound.reverb, spread);
        spread += 37;
        removeOffset(channel);
        cutToLength(channel, sound);
        level = std::max(level, loudness(channel));
        const auto [lowest, highest] = std::ranges::minmax(channel);
        peak = std::max<double>({peak, -lowest, highest});
    }
    // The peak wins over the level. At -18 dB the target is 0.126: a measured level of 0.063 asks
    // for a gain of 2, but a peak of 0.5 allows only 1.58.
    const double gain = std::min(std::pow(10, sound.level / 20) / level, peakLimit / peak);
    for (Signal& channel : channels) {
        for (float& sample : channel) {
            sample *= static_cast<float>(gain);
        }
    }
    return channels;
}

}  // namespace audio
