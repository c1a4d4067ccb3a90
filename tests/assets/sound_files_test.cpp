/*
 * Decodes the game's sound files to float samples and measures them. decodeOgg and decodeWav both
 * yield a Decoded, with one list of samples per channel and the length in seconds. The tests then
 * look at peaks, at the first and last samples and at lengths, or use brightness to compare how
 * high two sounds lie. Files are found through kit::Fx and its file stems, so the tests depend on
 * the order and number of those enumerators. A file that cannot be decoded throws, which fails the
 * running test.
 */
#include <gtest/gtest.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <set>
#include <span>

#include "kit/fx.h"

namespace {

const std::filesystem::path audioDirectory = DUNMARROW_DATA_DIR "/audio";
// Turns WAV frames into seconds and 150 ms into 6615 samples. The rate in a file's own header is
// not consulted.
constexpr double sampleRate = 44100;

struct Decoded {
    std::vector<std::vector<float>> channels;
    double seconds = 0;
};

Decoded decodeOgg(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        throw std::runtime_error("cannot decode " + path.string());
    }
    // The index -1 asks for the current stream's channels, and for the running time of the whole
    // file.
    Decoded sound{std::vector<std::vector<float>>(ov_info(&file, -1)->channels), ov_time_total(&file, -1)};
    float** samples = nullptr;
    // Each call delivers at most 4096 samples per channel, and count is the number for one
    // channel, not for all of them together.
    for (long count = 0; (count = ov_read_float(&file, &samples, 4096, nullptr)) > 0;) {
        for (std::vector<float>& channel : sound.channels) {
            channel.insert(channel.end(), *samples, *samples + count);
            // samples points at an array with one pointer per channel, so this steps on to the
            // next channel. The next read sets it afresh.
            ++samples;
        }
    }
    ov_clear(&file);
    return sound;
}

/// The notification sound is plain 16-bit PCM with the shortest header.
Decoded decodeWav(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    const auto read = [&](std::streamoff at, int bytes) {
        stream.seekg(at);
        int value = 0;
        for (int byte = 0; byte < bytes; ++byte) {
            // The lowest byte comes first, so bytes 0x10 and 0x01 give 0x0110, which is 272.
            value |= stream.get() << (8 * byte);
        }
        return value;
    };
    const int channels = read(22, 2);
    const int frames = read(40, 4) / (2 * channels);
    if (!stream || channels < 1 || read(34, 2) != 16) {
        throw std::runtime_error("cannot decode " + path.string());
    }
    Decoded sound{std::vector<std::vector<float>>(channels), frames / sampleRate};
    // The reads above have moved the stream, so it must be set back to the first sample, right
    // after the 44 bytes of header.
    stream.seekg(44);
    for (int frame = 0; frame < frames; ++frame) {
        for (std::vector<float>& channel : sound.channels) {
            // The low byte gets its own statement because the operands of | may be evaluated in
            // either order, which could swap the two bytes.
            const int low = stream.get();
            // The cast to 16 bits restores the sign: bytes 0x00 and 0x80 make 32768, which becomes
            // -32768 and then -1.0.
            channel.push_back(static_cast<float>(static_cast<int16_t>(low | stream.get() << 8)) / 32768);
        }
    }
    return sound;
}

std::filesystem::path fileOf(kit::Fx fx) {
    return audioDirectory / (std::string(kit::fileStem(fx)) + ".ogg");
}

// The greatest jump between neighbouring samples, or 0 when there are fewer than two.
float largestStep(std::span<const float> samples) {
    float largest = 0;
    for (size_t index = 1; index < samples.size(); ++index) {
        largest = std::max(largest, std::abs(samples[index] - samples[index - 1]));
    }
    return largest;
}

/// Where the sound's power lies on a scale of semitones from 100 Hz, over its first 150 ms.
double brightness(std::span<const float> samples) {
    samples = samples.first(std::min<size_t>(samples.size(), 0.15 * sampleRate));
    double weighted = 0;
    double total = 0;
    // Twelve semitones double the frequency: 12 stands for 200 Hz, and 78 for about 9050 Hz.
    for (int semitone = 0; semitone <= 78; ++semitone) {
        // Goertzel's filter, for the power at one frequency.
        const double turn = 2 * std::cos(2 * std::numbers::pi * 100 * std::exp2(semitone / 12.0) / sampleRate);
        double last = 0;
        double before = 0;
        for (const float sample : samples) {
            // The new value is worked out from the old last and before; only then does last take
            // it and before receive the old last.
            before = std::exchange(last, sample + turn * last - before);
        }
        const double power = last * last + before * before - turn * last * before;
        weighted += power * semitone;
        total += power;
    }
    // The mean semitone weighted by power: equal power at 12 and 24 gives 18. Pure silence gives 0
    // / 0, a NaN, which fails any comparison made with it.
    return weighted / total;
}

TEST(SoundFiles, AreAudibleDistinctAndNeitherClipNorClick) {
    const std::set<std::string> loops{"introMusic_02", "battleMusic_02", "crank_01", "electric_01", "walkGravel_01"};
    // About 4.5 ms. A loop needs at least this many samples, since first() and last() of a span
    // may not ask for more than it holds.
    constexpr size_t nearSeam = 200;
    // Adding or removing a sound fails here until the number is brought into line.
    ASSERT_EQ(kit::fxCount, 97U);
    std::vector<std::filesystem::path> files{audioDirectory / "alert.wav"};
    for (size_t index = 0; index < kit::fxCount; ++index) {
        files.push_back(fileOf(static_cast<kit::Fx>(index)));
    }
    // Holds the first channel of each file. Two files with identical samples collapse into one
    // entry, which leaves the set smaller than the list of files.
    std::set<std::vector<float>> heard;
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename());
        const Decoded sound = file.extension() == ".wav" ? decodeWav(file) : decodeOgg(file);
        for (const std::span<const float> samples : sound.channels) {
            const auto [lowest, highest] = std::ranges::minmax(samples);
            EXPECT_LT(std::max(-lowest, highest), 0.95);
            EXPECT_GT(highest, 0.05);
            if (loops.contains(file.stem())) {
                // The seam is no steeper than the sound around it.
                const float around =
                    std::max(largestStep(samples.first(nearSeam)), largestStep(samples.last(nearSeam)));
                // When a loop repeats, its first sample follows its last, so their difference is
                // the step heard at the seam. The small margin keeps very quiet edges from
                // failing.
                EXPECT_LE(std::abs(samples.front() - samples.back()), around + 0.005);
                // It is first heard after silence, or after a sound of its own that dies away.
                EXPECT_LT(std::abs(samples.front()), 0.05);
            } else {
                // A sound that does not loop starts from silence and falls back to it, so a large
                // first or last sample would be a jump heard as a click.
                EXPECT_LT(std::abs(samples.front()), 0.03);
                EXPECT_LT(std::abs(samples.back()), 0.005);
            }
        }
        heard.insert(sound.channels.front());
    }
    EXPECT_EQ(heard.size(), files.size());
}

TEST(SoundFiles, HaveTheLengthsThatTheirCuesRelyOn) {
    EXPECT_LE(decodeOgg(fileOf(kit::Fx::zoomIn01)).seconds, 0.2);
    EXPECT_GE(decodeOgg(fileOf(kit::Fx::introMusic02)).seconds, 30);
    EXPECT_GE(decodeOgg(fileOf(kit::Fx::battleMusic02)).seconds, 30);
}

TEST(SoundFiles, TileSeriesClimbAsTheComboGrows) {
    for (const kit::Fx first : {kit::Fx::touchPrimary1, kit::Fx::touchSecondary1, kit::Fx::touchYellow1}) {
        double below = 0;
        // A combo of step s plays the series' file numbered 10 - s.
        for (int step = 0; step <= 9; ++step) {
            // Relies on the ten enumerators of a series being consecutive: step 0 takes first + 9,
            // file 10, and step 9 takes first itself. Each must be brighter than the one before.
            const kit::Fx fx = static_cast<kit::Fx>(static_cast<int>(first) + 9 - step);
            SCOPED_TRACE(kit::fileStem(fx));
            const double height = brightness(decodeOgg(fileOf(fx)).channels.front());
            EXPECT_GT(height, below);
            below = height;
        }
    }
}

}  // namespace
