// The sound card, and the thread of SDL's that feeds it the sum of all channels.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "host/audio/limiter.h"
#include "host/audio/ogg_stream.h"
#include "platform/mixer.h"

namespace host {

/// Makes audible what the mixer decides. Sounds carry the mixer's ids, and channels count from 1.
class Speaker {
public:
    /// Null, with a line in the log, when the machine has no sound card.
    [[nodiscard]] static std::unique_ptr<Speaker> open(const base::Log& log);

    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void load(int sound, const std::filesystem::path& file);
    void play(int channel, int sound, int loops);
    void setGain(int channel, double gain);
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);

private:
    struct Channel {
        std::optional<OggStream> stream;
        float gain = 1;
        bool isPaused = false;
    };

    Speaker();

    /// Runs on the audio thread.
    void mix(std::span<float> sum);

    /// 0 without a sound card.
    std::uint32_t device_ = 0;
    /// The files as they are on disk.
    std::map<int, std::string> sounds_;

    /// Guards all below.
    std::mutex mutex_;
    std::array<Channel, platform::Mixer::channelCount> channels_;
    std::vector<float> decoded_;
    Limiter limiter_;
};

}  // namespace host
