/*
 * Reads the score language line by line into voices and sounds. A heading line opens a voice or a
 * sound, and the layer lines after it are added there until the next heading. Words cuts a line
 * into plain words and settings, and the parsers take out the settings that they know. Whatever is
 * left over is an error, so a misspelt key cannot pass unnoticed. Every failure in a line,
 * including those thrown by the standard library, leaves with the file and line number in front.
 */
#include "score.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace audio {
namespace {

// Empty text gives no pieces at all, which the callers read as an absent value. A separator at the
// very end adds no empty piece.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        pieces.push_back(piece);
    }
    return pieces;
}

/// A number, or a note such as "A4", "F#3" or "Bb2".
double parseValue(const std::string& text) {
    // The position in this string is the number of semitones above C, with a gap for each black
    // key: E is 4, F is 5, A is 9.
    const size_t semitone = std::string_view("C_D_EF_G_A_B").find(text.at(0));
    if (semitone == std::string_view::npos) {
        return std::stod(text);
    }
    // A note needs an octave: a bare "C" makes at() throw here.
    const int accidental = text.at(1) == '#' ? 1 : text.at(1) == 'b' ? -1 : 0;
    const int octave = std::stoi(text.substr(accidental == 0 ? 1 : 2));
    // Counts octaves from A4. "F#3" gives 3 - 4 + (5 + 1 - 9) / 12 = -1.25, and so 440 * 2^-1.25,
    // about 185 Hz.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(semitone) + accidental - 9) / 12.0);
}

std::vector<double> parseList(const std::string& text, char separator) {
    std::vector<double> values;
    for (const std::string& piece : split(text, separator)) {
        values.push_back(parseValue(piece));
    }
    return values;
}

/// The words of a line: `key=value` settings, and the others in order. Each setting is taken once.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        // A comment starts only where "//" stands as a word of its own.
        for (std::string word; stream >> word && word != "//";) {
            // Cuts at the first equals sign. When a key comes twice in a line, the later value
            // replaces the earlier.
            if (const size_t sign = word.find('='); sign != std::string::npos) {
                settings_[word.substr(0, sign)] = word.substr(sign + 1);
            } else if (word != "|") {
                // A lone "|" is dropped, so bars can be marked between chords without any effect.
                plain.push_back(word);
            }
        }
    }

    std::optional<std::string> text(const std::string& key) {
        // Takes the entry out of the map, which is how expectAllTaken() can tell the known keys
        // from the unknown. Asking for the same key a second time finds nothing.
        auto entry = settings_.extract(key);
        return entry ? std::optional(entry.mapped()) : std::nullopt;
    }
    std::vector<double> list(const std::string& key, char separator = ',') {
        return parseList(text(key).value_or(""), separator);
    }
    std::optional<double> number(const std::string& key, double factor = 1) {
        const std::vector<double> values = list(key);
        return values.empty() ? std::nullopt : std::optional(values.front() * factor);
    }
    // The score gives times in milliseconds; everything after this point works in seconds.
    std::optional<double> time(const std::string& key) { return number(key, 0.001); }
    std::optional<Glide> glide(const std::string& key) {
        const std::vector<double> values = list(key, '>');
        // "400>200" glides from 400 to 200. A single value is both first and last, so it stays
        // constant.
        return values.empty() ? std::nullopt : std::optional(Glide{values.front(), values.back()});
    }
    Wobble wobble(const std::string& key) {
        const std::vector<double> values = list(key);
        return values.empty() ? Wobble{} : Wobble{values.front(), values.back()};
    }
    void expectAllTaken() const {
        if (!settings_.empty()) {
            throw std::runtime_error("unknown setting " + settings_.begin()->first);
        }
    }

    std::vector<std::string> plain;

private:
    std::map<std::string, std::string> settings_;
};

template <class Value>
Value lookUp(const std::map<std::string, Value>& names, const std::string& name) {
    // Checked first for the sake of the message, since at() would not say which name was wrong.
    if (!names.contains(name)) {
        throw std::runtime_error("unknown name " + name);
    }
    return names.at(name);
}

template <class Field>
void assign(Field& field, std::optional<double> value) {
    // An absent setting keeps the default that the field already has. The cast drops the fraction
    // for a whole-number field, so a repeat of 2.7 becomes 2.
    field = static_cast<Field>(value.value_or(field));
}

/// "D4:2 F4 -:1 D3+A3:4": a length holds until the next one.
std::vector<Chord> parseChords(const std::vector<std::string>& words) {
    std::vector<Chord> chords;
    double steps = 1;
    for (const std::string& word : words) {
        const std::vector<std::string> pieces = split(word, ':');
        // In "D4:2 F4" the second chord also lasts 2 steps. A line that gives no length at all
        // uses 1.
        steps = pieces.size() > 1 ? std::stod(pieces[1]) : steps;
        // A rest has no pitches, but it still carries its steps and so takes up time.
        chords.push_back({pieces[0] == "-" ? std::vector<double>{} : parseList(pieces[0], '+'), steps});
    }
    return chords;
}

Layer parseLayer(Words& words, const Score& score) {
    using enum Layer::Kind;
    Layer layer;
    layer.kind = lookUp<Layer::Kind>(
        {{"tone", tone}, {"noise", noise}, {"pluck", pluck}, {"strike", strike}, {"play", play}, {"tune", tune}},
        words.plain.front());
    if (layer.kind == play || layer.kind == tune) {
        layer.voice = words.plain.at(1);
        // Only the check matters here, not the result: the voice must already be known, so its
        // heading has to come before this line or in a file read earlier.
        lookUp(score.voices, layer.voice);
        layer.chords = parseChords({words.plain.begin() + 2, words.plain.end()});
    }
    layer.wave =
        lookUp<Wave>({{"sine", Wave::sine}, {"triangle", Wave::triangle}, {"saw", Wave::saw}, {"square", Wave::square}},
                     words.text("wave").value_or("sine"));
    // Pairs each key with the field that it fills, so a new time setting needs only one more
    // entry. These go through time(), the plain numbers below through number().
    for (auto [key, field] : {std::pair{"at", &layer.at},
                              {"attack", &layer.attack},
                              {"release", &layer.release},
                              {"every", &layer.every},
                              {"jitter", &layer.jitter}}) {
        assign(*field, words.time(key));
    }
    for (auto [key, field] : {std::pair{"gain", &layer.gain},
                              {"pan", &layer.pan},
                              {"ratio", &layer.ratio},
                              {"detune", &layer.detune},
                              {"drive", &layer.drive},
                              {"q", &layer.q},
                              {"climb", &layer.climb},
                              {"scatter", &layer.scatter},
                              {"fade", &layer.fade},
                              {"bar", &layer.bar}}) {
        assign(*field, words.number(key));
    }
    for (auto [key, field] :
         {std::pair{"pitch", &layer.pitch}, {"low", &layer.low}, {"high", &layer.high}, {"band", &layer.band}}) {
        *field = words.glide(key);
    }
    assign(layer.repeat, words.number("repeat"));
    layer.hold = words.time("hold");
    layer.decay = words.time("decay");
    layer.vibrato = words.wobble("vibrato");
    layer.tremolo = words.wobble("tremolo");
    layer.modes = words.list("modes");
    layer.formants = words.list("formants");
    return layer;
}

Sound parseSound(Words& words) {
    Sound sound{.name = words.plain.at(1)};
    assign(sound.level, words.number("level"));
    assign(sound.reverb, words.number("reverb"));
    assign(sound.stepTime, words.time("step"));
    assign(sound.stepsPerBar, words.number("metre"));
    // Needs the step and the metre assigned above: 4 bars of 8 steps of 125 ms last 4 s. An
    // explicit length wins, but the argument is evaluated either way, so "bars" is taken out too
    // and does not count as unknown.
    sound.length = words.time("length").value_or(words.number("bars").value_or(0) * sound.stepsPerBar * sound.stepTime);
    for (size_t index = 2; index < words.plain.size(); ++index) {
        *lookUp<bool*>({{"loop", &sound.loop}, {"stereo", &sound.stereo}}, words.plain[index]) = true;
    }
    if (sound.length <= 0) {
        throw std::runtime_error("a sound needs a length, or bars and a step");
    }
    return sound;
}

}  // namespace

double Glide::at(double fraction) const {
    // Moves by equal ratios: from 400 to 100, the halfway point is 200. The first case also avoids
    // dividing 0 by 0 when both ends are 0.
    return from == to ? from : from * std::pow(to / from, fraction);
}

void Score::read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    // Where the next layer goes. It starts empty for each file, so a file cannot continue the last
    // sound of another. A pointer into `sounds` holds only until the next sound is added, and that
    // same statement replaces it.
    std::vector<Layer>* layers = nullptr;
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        ++lineNumber;
        try {
            Words words(line);
            if (words.plain.empty()) {
                continue;
            }
            if (words.plain.front() == "voice") {
                // Naming a voice again adds to its layers, whereas each sound heading makes a new
                // entry.
                layers = &voices[words.plain.at(1)];
            } else if (words.plain.front() == "sound") {
                layers = &sounds.emplace_back(parseSound(words)).layers;
            } else if (layers) {
                layers->push_back(parseLayer(words, *this));
            } else {
                throw std::runtime_error("a layer outside any voice or sound");
            }
            // Has to come after the parsers, which empty the settings as they go.
            words.expectAllTaken();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
        }
    }
}

}  // namespace audio
