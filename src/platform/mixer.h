// The audio mixer: sounds held in memory, played on numbered channels.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

/// A loaded sound. One that could not be loaded, like a default one, lasts no time and plays nothing.
struct Sound {
    int id = -1;
    std::chrono::milliseconds duration{0};

    bool operator==(const Sound&) const = default;
};

struct PlayOptions {
    static constexpr int endless = -1;

    /// Without one the mixer picks a free channel that is not reserved. Whatever plays on a given one is cut off.
    std::optional<int> channel;
    /// Repeats after the first time through, or `endless`.
    int loops = 0;
    std::chrono::milliseconds fadeIn{0};
};

/// Channels count from 1. Volumes run from 0 to 1, belong to the channel and are not changed by fades.
class Mixer {
public:
    static constexpr int channelCount = 32;

    virtual ~Mixer() = default;

    /// Lets other apps' sound play on beside the game's, where the device knows such a mode.
    virtual void setAmbientMixMode() = 0;

    /// Keeps channels 1 to `count` for sounds that ask for them.
    virtual void reserveChannels(int count) = 0;

    /// Loads a file of the data directory, such as "audio/coin_01.ogg". An ".aac" name gets the ".ogg" of its stem.
    [[nodiscard]] virtual Sound load(const std::string& path) = 0;

    /// The channel it plays on; nothing when none is free or the sound is empty.
    virtual std::optional<int> play(const Sound& sound, const PlayOptions& options) = 0;
    std::optional<int> play(const Sound& sound) { return play(sound, {}); }

    virtual void setVolume(int channel, double volume) = 0;

    /// Fades to silence, then stops.
    virtual void fadeOut(int channel, std::chrono::milliseconds time) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;

    /// True while a sound plays, fades or is paused on the channel.
    [[nodiscard]] virtual bool isActive(int channel) const = 0;
};

}  // namespace platform
