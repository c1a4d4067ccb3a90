#include <gtest/gtest.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <span>

namespace {

const std::filesystem::path audioDirectory = DUNMARROW_DATA_DIR "/audio";

struct Decoded {
    std::vector<std::vector<float>> channels;
    double seconds = 0;
};

Decoded decode(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        throw std::runtime_error("cannot decode " + path.string());
    }
    Decoded sound{std::vector<std::vector<float>>(ov_info(&file, -1)->channels), ov_time_total(&file, -1)};
    float** samples = nullptr;
    for (long count = 0; (count = ov_read_float(&file, &samples, 4096, nullptr)) > 0;) {
        for (std::vector<float>& channel : sound.channels) {
            channel.insert(channel.end(), *samples, *samples + count);
            ++samples;
        }
    }
    ov_clear(&file);
    return sound;
}

float largestStep(std::span<const float> samples) {
    float largest = 0;
    for (size_t index = 1; index < samples.size(); ++index) {
        largest = std::max(largest, std::abs(samples[index] - samples[index - 1]));
    }
    return largest;
}

TEST(SoundFiles, AreAudibleDistinctAndNeitherClipNorClick) {
    const std::set<std::string> loops{"introMusic_02", "battleMusic_02", "crank_01", "electric_01", "walkGravel_01"};
    constexpr size_t nearSeam = 200;
    std::set<std::vector<float>> heard;
    for (const auto& entry : std::filesystem::directory_iterator(audioDirectory)) {
        if (entry.path().extension() != ".ogg") {
            continue;
        }
        SCOPED_TRACE(entry.path().filename());
        const Decoded sound = decode(entry.path());
        for (const std::span<const float> samples : sound.channels) {
            const auto [lowest, highest] = std::ranges::minmax(samples);
            EXPECT_LT(std::max(-lowest, highest), 0.95);
            EXPECT_GT(highest, 0.05);
            if (loops.contains(entry.path().stem())) {
                // The seam is no steeper than the sound around it.
                const float around =
                    std::max(largestStep(samples.first(nearSeam)), largestStep(samples.last(nearSeam)));
                EXPECT_LE(std::abs(samples.front() - samples.back()), around + 0.005);
            } else {
                EXPECT_LT(std::abs(samples.front()), 0.03);
                EXPECT_LT(std::abs(samples.back()), 0.005);
            }
        }
        EXPECT_TRUE(heard.insert(sound.channels.front()).second);
    }
    EXPECT_EQ(heard.size(), 97U);
    EXPECT_TRUE(exists(audioDirectory / "alert.wav"));
}

TEST(SoundFiles, HaveTheLengthsThatTheirCuesRelyOn) {
    EXPECT_LE(decode(audioDirectory / "zoomIn_01.ogg").seconds, 0.2);
    EXPECT_GE(decode(audioDirectory / "introMusic_02.ogg").seconds, 30);
    EXPECT_GE(decode(audioDirectory / "battleMusic_02.ogg").seconds, 30);
}

}  // namespace
