// The sound sources of audio/ as data. audio/README.md describes their language.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace audio {

/// A value that glides from `from` to `to` over a layer, by equal ratios.
struct Glide {
    double from = 0;
    double to = 0;

    double at(double fraction) const;
};

struct Wobble {
    double rate = 0;
    double depth = 0;
};

/// Pitches in Hz that sound together; none for a rest.
struct Chord {
    std::vector<double> pitches;
    double steps = 1;
};

enum class Wave { sine, triangle, saw, square };

/// One line of a voice or a sound. Times are in seconds, pitches in Hz.
struct Layer {
    enum class Kind { tone, noise, pluck, strike, play, tune };

    Kind kind = Kind::tone;
    double at = 0;
    double gain = 1;
    double pan = 0;
    /// When absent, the note that the voice is played at.
    std::optional<Glide> pitch;
    double ratio = 1;

    std::optional<double> hold;
    double attack = 0.002;
    std::optional<double> decay;
    double release = 0.012;

    Wave wave = Wave::sine;
    double detune = 0;
    Wobble vibrato;
    Wobble tremolo;
    std::vector<double> modes;
    double drive = 0;

    std::optional<Glide> low;
    std::optional<Glide> high;
    std::optional<Glide> band;
    std::vector<double> formants;
    double q = 0.7;

    int repeat = 1;
    double every = 0;
    double jitter = 0;
    double climb = 0;
    double scatter = 0;
    double fade = 1;

    /// What `play` and `tune` sound.
    std::string voice;
    std::vector<Chord> chords;
    double bar = 1;
};

struct Sound {
    std::string name;
    std::vector<Layer> layers;
    double length = 0;
    /// Loudness of its loudest moment, in dB below full scale.
    double level = -18;
    double reverb = 0;
    /// Of a tune.
    double stepTime = 0;
    double stepsPerBar = 8;
    bool loop = false;
    bool stereo = false;
};

struct Score {
    std::map<std::string, std::vector<Layer>> voices;
    std::vector<Sound> sounds;

    /// Adds a file's voices and sounds. Throws std::runtime_error naming the file and line of a mistake.
    void read(const std::filesystem::path& file);
};

}  // namespace audio
