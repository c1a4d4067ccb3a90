/*
 * Builds one layer's samples in a fixed order: generate() settles the length and pitch, fills a
 * silent signal according to the layer's kind, then passes it through shape() and applyEnvelope().
 * The envelope comes last because it also scales the peak to 1, so no later step may change the
 * level. Random numbers come from the caller's stream, and how many are drawn depends on the kind
 * and length of the layer.
 */
#include "generators.h"

#include <utility>

namespace audio {
namespace {

/// ln(1000): a decay time is the time to fall by 60 dB.
constexpr double decayDepth = 6.908;

double secondsAt(size_t index) {
    return static_cast<double>(index) / sampleRate;
}

// Stays below 1 even at the last sample, so a glide stops just short of its end.
double fractionAt(size_t index, const Signal& signal) {
    return static_cast<double>(index) / static_cast<double>(signal.size());
}

double whiteNoise(base::Random& random) {
    return 2 * random.fraction() - 1;
}

/// Rounds the jump of a saw or square wave over two samples, which keeps it from aliasing.
double softenJump(double phase, double step) {
    // Phase and step are in periods, with step the advance per sample. With a step of 0.1, a saw
    // at phase 0.95 falls from 0.9 to 0.65 and at 0.05 rises from -0.9 to -0.65, so the jump is
    // met halfway.
    if (phase < step) {
        return -std::pow(1 - phase / step, 2);
    }
    return phase > 1 - step ? std::pow(1 - (1 - phase) / step, 2) : 0;
}

double waveAt(Wave wave, double phase, double step) {
    const auto saw = [step](double at) { return 2 * at - 1 - softenJump(at, step); };
    switch (wave) {
        case Wave::triangle:
            return 4 * std::abs(phase - 0.5) - 1;
        case Wave::saw:
            return saw(phase);
        case Wave::square:
            // Two saws half a period apart differ by a constant: at phase 0.25 this is -0.5 - 0.5
            // = -1, at 0.75 it is 1. Both jumps are softened by the saws.
            return saw(phase) - saw(std::fmod(phase + 0.5, 1));
        case Wave::sine:
            break;
    }
    return std::sin(fullTurn * phase);
}

void addTone(Signal& signal, const Layer& layer, const Glide& pitch, double phase) {
    constexpr double vibratoOnset = 0.25;
    for (size_t index = 0; index < signal.size(); ++index) {
        const double time = secondsAt(index);
        // The vibrato swells from nothing to its full depth, in semitones, over the first quarter
        // of a second.
        const double semitones =
            layer.vibrato.depth * std::min(time / vibratoOnset, 1.0) * std::sin(fullTurn * layer.vibrato.rate * time);
        const double step = pitch.at(fractionAt(index, signal)) * std::exp2(semitones / 12) / sampleRate;
        signal[index] += static_cast<float>(waveAt(layer.wave, phase, step));
        // Keeps the phase from 0 up to 1, which softenJump() relies on: 0.95 plus a step of 0.1
        // becomes 0.05.
        phase += step - std::floor(phase + step);
    }
}

/// A string: a burst that runs round a delay line of one period and loses its highs on every pass.
void addPluck(Signal& signal, double pitch, base::Random& random) {
    const double period = sampleRate / pitch;
    // The averaging in the echo delays by half a sample more, which is taken off here to keep the
    // string in tune. For a period of 100.3 the delay is 99.8, and the three reads at 99, 100 and
    // 101 samples back average 100.3.
    const double delay = period - 0.5;
    const auto whole = static_cast<size_t>(delay);
    const double part = delay - std::floor(delay);
    const auto past = [&](size_t index, size_t back) { return index >= back ? signal[index - back] : 0.0; };
    for (size_t index = 0; index < signal.size(); ++index) {
        const double along = static_cast<double>(index) / period;
        // Rises to 1 at a fifth of the period and falls back to 0. Its mean is 0.5, which the next
        // line takes off, since a constant offset would go round the loop without fading.
        const double shape = along < 0.2 ? along / 0.2 : (1 - along) / 0.8;
        const double burst = along < 1 ? shape - 0.5 + 0.12 * whiteNoise(random) : 0;
        const double echo = (1 - part) * past(index, whole) + past(index, whole + 1) + part * past(index, whole + 2);
        // Overwrites the sample, unlike the other generators, because the signal is its own delay
        // line.
        signal[index] = static_cast<float>(burst + echo / 2);
    }
}

/// A struck body: a sine for each of its modes, the higher ones softer and shorter.
void addStrike(Signal& signal, const Layer& layer, double pitch) {
    double strength = 1;
    for (const double mode : layer.modes) {
        // Nothing for mode 1, which leaves its fading to the envelope. Mode 4 gives (2 - 1) *
        // decayDepth over the signal's length, so it falls by a further 60 dB by the end.
        const double extraDamping = (std::sqrt(mode) - 1) * decayDepth / secondsAt(signal.size());
        // Leaves out modes close to or above half the sample rate, which would alias. They still
        // lower the strength of those that follow.
        if (pitch * mode < sampleRate * 0.4) {
            for (size_t index = 0; index < signal.size(); ++index) {
                const double time = secondsAt(index);
                signal[index] += static_cast<float>(strength * std::exp(-extraDamping * time) *
                                                    std::sin(fullTurn * pitch * mode * time));
            }
        }
        strength *= 0.62;
    }
}

void applyFilter(Signal& signal, const Glide& cutoff, double shift, double q, double Filter::Output::*output) {
    constexpr size_t retuneEvery = 16;
    Filter filter;
    for (size_t index = 0; index < signal.size(); ++index) {
        // Holds at index 0 too, so the filter is tuned before its first sample; after that the
        // cutoff follows its glide in steps of 16 samples.
        if (index % retuneEvery == 0) {
            filter.tune(cutoff.at(fractionAt(index, signal)) * shift, q);
        }
        signal[index] = static_cast<float>(filter.run(signal[index]).*output);
    }
}

/// The resonances of a throat or an instrument's body, side by side.
void applyFormants(Signal& signal, const std::vector<double>& formants) {
    constexpr double formantQ = 5;
    // Sets the source aside and leaves silence of the same length, so that each formant filters
    // the source and not the result of another.
    const Signal source = std::exchange(signal, Signal(signal.size()));
    for (const double formant : formants) {
        Signal part = source;
        // The shift is 1 whatever the note, so the resonances stay in place while the pitch moves.
        applyFilter(part, {formant, formant}, 1, formantQ, &Filter::Output::band);
        std::ranges::transform(signal, part, signal.begin(), std::plus{});
    }
}

// Distortion comes first, so that the filters also work on the overtones it adds. The low, band
// and high filters then run one after another, each only if the layer has it.
void shape(Signal& signal, const Layer& layer, double shift) {
    if (layer.drive > 0) {
        for (float& sample : signal) {
            sample = static_cast<float>(std::tanh(sample * layer.drive));
        }
    }
    if (!layer.formants.empty()) {
        applyFormants(signal, layer.formants);
    }
    for (const auto& [cutoff, output] : {std::pair{layer.low, &Filter::Output::low},
                                         {layer.band, &Filter::Output::band},
                                         {layer.high, &Filter::Output::high}}) {
        if (cutoff) {
            applyFilter(signal, *cutoff, shift, layer.q, output);
        }
    }
}

void applyEnvelope(Signal& signal, const Layer& layer) {
    // A smooth rise that passes 0.5 halfway. Past the end it must stay at 1, as the squared sine
    // would fall again.
    const auto ramp = [](double fraction) {
        return fraction >= 1 ? 1 : std::pow(std::sin(fraction * fullTurn / 4), 2);
    };
    // Not zero, so that a silent signal is not divided by zero below.
    float peak = 1e-9F;
    for (size_t index = 0; index < signal.size(); ++index) {
        const double time = secondsAt(index);
        double level = ramp(time / layer.attack) * ramp(secondsAt(signal.size() - index) / layer.release);
        if (layer.decay && time > layer.attack) {
            level *= std::exp(-decayDepth * (time - layer.attack) / *layer.decay);
        }
        // Starts at full level and dips to 1 - depth half a cycle later: a depth of 0.4 swings
        // between 1 and 0.6.
        level *= 1 - layer.tremolo.depth * (1 - std::cos(fullTurn * layer.tremolo.rate * time)) / 2;
        signal[index] *= static_cast<float>(level);
        peak = std::max(peak, std::abs(signal[index]));
    }
    for (float& sample : signal) {
        sample /= peak;
    }
}

}  // namespace

Signal generate(const Layer& layer, const Note& note, base::Random& random) {
    // A hold of the layer's own wins, then attack plus decay, then the note's length. An attack of
    // 0.01, a decay of 0.5 and a release of 0.1 make 0.61 seconds.
    const double hold = layer.hold.value_or(layer.decay ? layer.attack + *layer.decay : note.length);
    Signal signal(samplesIn(hold + layer.release));
    const Glide written = layer.pitch.value_or(Glide{note.pitch, note.pitch});
    const auto pitch = [&](double cents) {
        const double factor = layer.ratio * note.shift * std::exp2(cents / 1200);
        return Glide{written.from * factor, written.to * factor};
    };

    if (layer.kind == Layer::Kind::tone) {
        addTone(signal, layer, pitch(0), 0);
        if (layer.detune > 0) {
            // The copies lie unevenly around the main tone, 10 cents above and 8 below for a
            // detune of 10, so they beat against it at different rates. Random phases keep them
            // from starting in step.
            addTone(signal, layer, pitch(layer.detune), random.fraction());
            addTone(signal, layer, pitch(-0.8 * layer.detune), random.fraction());
        }
    } else if (layer.kind == Layer::Kind::pluck) {
        // Plucks and strikes have one fixed pitch, the start of the glide.
        addPluck(signal, pitch(0).from, random);
    } else if (layer.kind == Layer::Kind::strike) {
        addStrike(signal, layer, pitch(0).from);
    } else {
        std::ranges::generate(signal, [&] { return static_cast<float>(whiteNoise(random)); });
    }
    shape(signal, layer, note.shift);
    applyEnvelope(signal, layer);
    return signal;
}

}  // namespace audio
