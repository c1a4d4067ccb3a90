#include "host/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "host/muted_error_stream.h"
#include "platform/mixer.h"

namespace host {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;

bool openSoundCard() {
    const MutedErrorStream muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // Floats let the channels add up beyond full scale. SDL converts their sum to what the card wants: sounds that
    // were resampled one by one would no longer loop without a seam.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, stereo, samplesPerBuffer, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

/// Runs on SDL's audio thread.
void limit(void* limiter, Uint8* mix, int bytes) {
    static_cast<Limiter*>(limiter)->apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

}  // namespace

std::unique_ptr<Speaker> Speaker::open(const base::Log& log) {
    if (!openSoundCard()) {
        log.line("No sound: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Speaker>(new Speaker);
}

Speaker::Speaker() {
    Mix_AllocateChannels(platform::Mixer::channelCount);
    Mix_SetPostMix(limit, &limiter_);
}

Speaker::~Speaker() {
    Mix_SetPostMix(nullptr, nullptr);
    for (const auto& [sound, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::load(int sound, const std::filesystem::path& file) {
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        chunks_.emplace(sound, chunk);
    }
}

void Speaker::play(int channel, int sound, int loops) {
    if (const auto found = chunks_.find(sound); found != chunks_.end()) {
        Mix_PlayChannel(channel - 1, found->second, loops);
    }
}

void Speaker::setGain(int channel, double gain) {
    Mix_Volume(channel - 1, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

void Speaker::stop(int channel) {
    Mix_HaltChannel(channel - 1);
}

void Speaker::pause(int channel) {
    Mix_Pause(channel - 1);
}

void Speaker::resume(int channel) {
    Mix_Resume(channel - 1);
}

}  // namespace host
