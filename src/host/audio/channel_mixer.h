// The mixer: what plays on which channel, until when and how loud.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/log.h"
#include "host/audio/speaker.h"
#include "platform/clock.h"
#include "platform/mixer.h"

namespace host {

/// Keeps time by the clock and the files' lengths alone, so the game behaves the same with and without a speaker.
class ChannelMixer final : public platform::Mixer {
public:
    struct Played {
        /// As it was asked for in `load`.
        std::string path;
        int channel = 0;
        int loops = 0;
        double volume = 1;
        std::chrono::milliseconds at{0};
    };

    /// Silent without a speaker.
    ChannelMixer(std::filesystem::path dataDirectory, const platform::Clock& clock, const base::Log& log,
                 std::unique_ptr<Speaker> speaker = nullptr);

    /// Carries fades on. Call it once a frame.
    void poll();

    /// Holds the speaker while the clock stands still, and lets it go on.
    void setSuspended(bool suspended);

    /// Hears of every sound that starts.
    void observe(std::function<void(const Played&)> observer) { observer_ = std::move(observer); }

    /// How loud the channel is now, fades included; 0 when nothing sounds on it.
    [[nodiscard]] double gain(int channel) const;

    /// A desktop mixes every program's sound anyway.
    void setAmbientMixMode() override {}
    void reserveChannels(int count) override { reserved_ = count; }
    [[nodiscard]] platform::Sound load(const std::string& path) override;
    using Mixer::play;
    std::optional<int> play(const platform::Sound& sound, const platform::PlayOptions& options) override;
    void setVolume(int channel, double volume) override;
    void fadeOut(int channel, std::chrono::milliseconds time) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    [[nodiscard]] bool isActive(int channel) const override;

private:
    using Time = std::chrono::milliseconds;

    struct Fade {
        Time start{0};
        Time length{0};
        double from = 1;
        double to = 1;

        [[nodiscard]] double levelAt(Time position) const;
    };

    /// One playing of a sound. Its times are positions in it, which stand still while it is paused.
    struct Voice {
        Time startedAt{0};
        std::optional<Time> pausedAt;
        Time end = Time::max();
        Fade fade;
    };

    struct Channel {
        double volume = 1;
        std::optional<Voice> voice;
    };

    [[nodiscard]] Time positionOf(const Voice& voice) const;
    [[nodiscard]] std::optional<int> freeChannel() const;
    [[nodiscard]] Voice* activeVoice(int channel);
    void applyGain(int channel);

    std::filesystem::path dataDirectory_;
    const platform::Clock& clock_;
    const base::Log& log_;
    std::unique_ptr<Speaker> speaker_;
    std::function<void(const Played&)> observer_;
    std::map<std::string, platform::Sound> sounds_;
    std::vector<std::string> pathsById_;
    /// Indexed by channel number; the first is unused.
    std::array<Channel, channelCount + 1> channels_;
    int reserved_ = 0;
};

}  // namespace host
