// The sound card, through SDL_mixer.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "base/log.h"

#include "host/audio/limiter.h"

struct Mix_Chunk;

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
    Speaker();

    std::map<int, Mix_Chunk*> chunks_;
    /// Only the audio thread touches it.
    Limiter limiter_;
};

}  // namespace host
