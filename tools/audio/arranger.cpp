/*
 * Walks a sound's layers recursively and adds every generated signal to one stereo mix. playAll()
 * works out a cue for each repetition, and play() either generates samples or goes down into the
 * layers of a voice, for tunes once per pitch. The walk ends only at layers without a voice, so
 * voices must not lead back to themselves. All chance comes from one random stream in the order of
 * the walk, so reordering layers or draws changes the sound.
 */
#include "arranger.h"

#include <numeric>

#include "generators.h"

namespace audio {
namespace {

/// No two notes of a tune are struck quite alike.
constexpr double touchVariation = 0.15;

/// When, where and how a layer sounds, as the lines around it have settled.
struct Cue {
    // Times and pans add up on the way down, while gains and shifts multiply. The pan may pass -1
    // or 1 here; add() clamps it.
    double time = 0;
    double gain = 1;
    double pan = 0;
    Note note;
};

class Arranger {
public:
    // Does all the work, so the mix is complete once the object exists. The seed is a hash of the
    // sound's name, which makes each bake of it repeat the same draws.
    Arranger(const Sound& sound, const Score& score)
        : sound_(sound),
          score_(score),
          random_(std::accumulate(sound.name.begin(), sound.name.end(), 0U,
                                  [](unsigned hash, char letter) { return hash * 31 + letter; })) {
        playAll(sound.layers, {});
    }

    Stereo mix;

private:
    void playAll(const std::vector<Layer>& layers, const Cue& outer) {
        for (const Layer& layer : layers) {
            for (int round = 0; round < layer.repeat; ++round) {
                Cue cue = outer;
                // A tune's own length is added to the interval: with at 1, every 0.5 and a tune of
                // 2 seconds, the rounds start at 1, 3.5 and 6. The random number is drawn even
                // when jitter is 0, so turning jitter on leaves the later draws as they were.
                cue.time += layer.at + round * (layer.every + tuneLength(layer)) + layer.jitter * random_.fraction();
                cue.gain *= layer.gain * std::pow(layer.fade, round);
                cue.pan += layer.pan;
                // Climb and scatter are in semitones, so a climb of 12 doubles the pitch with each
                // round.
                cue.note.shift *= std::exp2((layer.climb * round + layer.scatter * (2 * random_.fraction() - 1)) / 12);
                play(layer, cue);
            }
        }
    }

    void play(const Layer& layer, Cue cue) {
        if (layer.voice.empty()) {
            add(generate(layer, cue.note, random_), cue);
            return;
        }
        // Handed down through the shift for voices only; generate() applies the ratio of a layer
        // without a voice itself.
        cue.note.shift *= layer.ratio;
        if (layer.kind == Layer::Kind::tune) {
            playTune(layer, cue);
            return;
        }
        cue.note.pitch = layer.pitch ? layer.pitch->from : cue.note.pitch;
        cue.note.length = layer.hold.value_or(cue.note.length);
        playAll(score_.voices.at(layer.voice), cue);
    }

    void playTune(const Layer& tune, Cue cue) {
        // Bars count from 1: with 4 steps of 0.25 seconds to the bar, bar 3 starts 2 seconds in.
        cue.time += (tune.bar - 1) * sound_.stepsPerBar * sound_.stepTime;
        for (const Chord& chord : tune.chords) {
            cue.note.length = chord.steps * sound_.stepTime;
            for (const double pitch : chord.pitches) {
                Cue struck = cue;
                struck.note.pitch = pitch;
                struck.gain *= 1 - touchVariation * random_.fraction();
                playAll(score_.voices.at(tune.voice), struck);
            }
            // Moves on once per chord, so its pitches sound together and a chord without pitches
            // is a rest.
            cue.time += cue.note.length;
        }
    }

    double tuneLength(const Layer& layer) const {
        return std::accumulate(layer.chords.begin(), layer.chords.end(), 0.0,
                               [&](double sum, const Chord& chord) { return sum + chord.steps * sound_.stepTime; });
    }

    void add(const Signal& signal, const Cue& cue) {
        const size_t start = samplesIn(cue.time);
        // Maps the pan to a quarter turn: -1 gives the first channel alone, 0 gives both about
        // 0.707. The squares of the shares add up to 1, so the power stays even across the field.
        const double angle = (std::clamp(cue.pan, -1.0, 1.0) + 1) * fullTurn / 8;
        for (auto [channel, share] : {std::pair{&mix[0], std::cos(angle)}, {&mix[1], std::sin(angle)}}) {
            // Only ever grows the channel, with silence, so what was mixed before stays and both
            // channels keep the same length.
            channel->resize(std::max(channel->size(), start + signal.size()));
            for (size_t index = 0; index < signal.size(); ++index) {
                (*channel)[start + index] += static_cast<float>(signal[index] * cue.gain * share);
            }
        }
    }

    const Sound& sound_;
    const Score& score_;
    base::Random random_;
};

}  // namespace

Stereo arrange(const Sound& sound, const Score& score) {
    return Arranger(sound, score).mix;
}

}  // namespace audio
