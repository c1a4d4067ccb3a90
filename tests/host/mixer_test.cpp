/*
 * Checks the channels, fades and pauses of ChannelMixer on a clock that moves only when a test
 * says so, and the limiter on plain samples. The fixture encodes a second of silence and loads it;
 * pass() then moves the clock and polls the mixer, so an hour can go by at once. The order of the
 * members matters: directory, clock and log must exist before the mixer is made from them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cstdlib>
#include <fstream>

#include "drive/temporary_directory.h"
#include "host/audio/channel_mixer.h"
#include "host/audio/limiter.h"
#include "host/clocks.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using platform::PlayOptions;

void writeSecondOfSilence(const std::filesystem::path& file) {
    constexpr int rate = 22050;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, rate, 0);
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);

    std::ofstream out(file, std::ios::binary);
    const auto put = [&](ogg_packet& packet) {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet ends its page, and Vorbis in Ogg needs the audio to begin on
        // a fresh page after the headers.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            out.write(reinterpret_cast<char*>(page.header), page.header_len);
            out.write(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };
    std::array<ogg_packet, 3> headers;
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    std::ranges::for_each(headers, put);
    std::fill_n(vorbis_analysis_buffer(&encoder, rate)[0], rate, 0.0F);
    vorbis_analysis_wrote(&encoder, rate);
    // Zero samples mark the end, so that the encoder hands out its last blocks.
    vorbis_analysis_wrote(&encoder, 0);
    // The body fills the packet, and the step of the loop then writes it.
    for (ogg_packet packet; vorbis_analysis_blockout(&encoder, &block) == 1; put(packet)) {
        vorbis_analysis(&block, &packet);
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    // The encoder refers to info, so info is cleared last.
    vorbis_info_clear(&info);
}

/// Every test runs silent and with a speaker, which must make no difference.
class MixerTest : public testing::TestWithParam<bool> {
protected:
    MixerTest() {
        writeSecondOfSilence(data.path() / "second.ogg");
        // The file on disk ends in .ogg, and the mixer must find it under this other ending too.
        second = mixer.load("second.aac");
    }

    std::unique_ptr<Speaker> speaker() const {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The dummy driver lets SDL open a speaker on a machine without sound.
        std::unique_ptr<Speaker> opened = GetParam() ? Speaker::open(log) : nullptr;
        EXPECT_EQ(opened != nullptr, GetParam());
        return opened;
    }

    void pass(std::chrono::milliseconds time) {
        clock.advance(time);
        mixer.poll();
    }

    drive::TemporaryDirectory data;
    VirtualClock clock{0};
    std::vector<std::string> logLines;
    base::Log log{[this](std::string_view line) { logLines.emplace_back(line); }};
    ChannelMixer mixer{data.path(), clock, log, speaker()};
    platform::Sound second;
};

INSTANTIATE_TEST_SUITE_P(SilentAndAudible, MixerTest, testing::Bool());

TEST_P(MixerTest, LoopsAndPausesLengthenASound) {
    EXPECT_EQ(second.duration, 1s);
    // loops counts the repeats after the first run, so the sound lasts 3 * 1s = 500 + 2499 + 1 ms;
    // the paused hour adds nothing.
    mixer.play(second, {.channel = 1, .loops = 2});
    pass(500ms);
    mixer.pause(1);
    pass(1h);
    EXPECT_TRUE(mixer.isActive(1));
    mixer.resume(1);
    pass(2499ms);
    EXPECT_TRUE(mixer.isActive(1));
    pass(1ms);
    EXPECT_FALSE(mixer.isActive(1));
}

TEST_P(MixerTest, FadesScaleTheVolumeAndLeaveItAsItWas) {
    mixer.setVolume(2, 0.8);
    mixer.play(second, {.channel = 2, .loops = PlayOptions::endless, .fadeIn = 2s});
    pass(1s);
    EXPECT_DOUBLE_EQ(mixer.gain(2), 0.4);
    // Starts from the gain reached so far, 0.4, and not from the full 0.8.
    mixer.fadeOut(2, 400ms);
    pass(200ms);
    EXPECT_DOUBLE_EQ(mixer.gain(2), 0.2);
    // A fade-out under way is not replaced: the first still ends after its 400ms. A new one from
    // 0.2 would stand at 0.18 after 100ms.
    mixer.fadeOut(2, 1s);
    pass(100ms);
    EXPECT_DOUBLE_EQ(mixer.gain(2), 0.1);
    pass(100ms);
    EXPECT_FALSE(mixer.isActive(2));
    mixer.play(second, {.channel = 2});
    EXPECT_DOUBLE_EQ(mixer.gain(2), 0.8);
}

TEST_P(MixerTest, NeverHandsOutAReservedChannel) {
    mixer.reserveChannels(4);
    for (int channel = 5; channel <= platform::Mixer::channelCount; ++channel) {
        EXPECT_EQ(mixer.play(second), channel);
    }
    // Channels 1 to 4 are reserved and the others stay busy until their second is over.
    EXPECT_EQ(mixer.play(second), std::nullopt);
    pass(1s);
    EXPECT_EQ(mixer.play(second), 5);
}

TEST_P(MixerTest, AMissingSoundIsLoggedOnceAndPlaysNothing) {
    EXPECT_EQ(mixer.play(mixer.load("absent.ogg")), std::nullopt);
    EXPECT_EQ(mixer.load("absent.ogg").duration, 0ms);
    EXPECT_THAT(logLines, testing::ElementsAre("Missing sound absent.ogg"));
}

TEST(Limiter, TurnsDownOnlyWhatWouldClipAndOnlyForAMoment) {
    std::vector<float> samples(44100, 0.5F);
    // Samples 1000 and 1001 are the two channels of one moment. The peak of -2 needs a gain of
    // 0.5, which both share, so 0.5 becomes 0.25 beside it; the next pair has hardly recovered.
    // Sample 999 belongs to the pair before and keeps its value.
    samples[1001] = -2;
    Limiter().apply(samples);
    EXPECT_EQ(samples[999], 0.5F);
    EXPECT_NEAR(samples[1001], -1, 0.05);
    EXPECT_NEAR(samples[1000], 0.25, 0.02);
    EXPECT_NEAR(samples[1002], 0.25, 0.02);
    EXPECT_EQ(samples.back(), 0.5F);
}

}  // namespace
}  // namespace host
