/*
 * Opens the sound card through SDL and mixes the channels into its buffers. Calls from outside
 * change the channels under mutex_, while SDL's audio thread runs mix, which holds the same lock
 * as it adds the streams up and limits their sum.
 */
#include "host/audio/speaker.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/muted_error_stream.h"

namespace host {
namespace {

// Counted in pairs of left and right: 1024 of them at 44100 a second last about 23 ms, and mix
// gets them as 2048 floats.
constexpr int samplesPerBuffer = 1024;

}  // namespace

std::unique_ptr<Speaker> Speaker::open(const base::Log& log) {
    std::unique_ptr<Speaker> speaker(new Speaker);
    if (speaker->device_ == 0) {
        log.line("No sound: {}", SDL_GetError());
        return nullptr;
    }
    return speaker;
}

Speaker::Speaker() {
    const MutedErrorStream muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    const auto fill = [](void* speaker, Uint8* buffer, int bytes) {
        static_cast<Speaker*>(speaker)->mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    };
    // Floats let the channels add up beyond full scale. SDL converts their sum to what the card wants.
    const SDL_AudioSpec format{.freq = OggStream::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = OggStream::channels,
                               .samples = samplesPerBuffer,
                               .callback = fill,
                               .userdata = this};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) {
        // Undone here because the destructor does so only for a device that was opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        // SDL opens a device paused, so mix starts to run only after this.
        SDL_PauseAudioDevice(device_, 0);
    }
}

Speaker::~Speaker() {
    if (device_ != 0) {
        // No callback runs once this returns, so mix cannot meet members that are already
        // destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Speaker::load(int sound, const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    // Playing streams read straight from these strings. A map does not move its entries, and
    // try_emplace leaves an existing one as it is, so later loads do not disturb them.
    sounds_.try_emplace(sound, content.view());
}

void Speaker::play(int channel, int sound, int loops) {
    if (const auto found = sounds_.find(sound); found != sounds_.end()) {
        // Opening the decoder takes a while, so it is done before the lock that the audio thread
        // may be waiting for.
        OggStream stream(found->second, loops);
        const std::scoped_lock lock(mutex_);
        channels_.at(channel - 1).stream = std::move(stream);
        channels_.at(channel - 1).isPaused = false;
    }
}

void Speaker::setGain(int channel, double gain) {
    const std::scoped_lock lock(mutex_);
    channels_.at(channel - 1).gain = static_cast<float>(gain);
}

void Speaker::stop(int channel) {
    const std::scoped_lock lock(mutex_);
    channels_.at(channel - 1).stream.reset();
}

void Speaker::pause(int channel) {
    const std::scoped_lock lock(mutex_);
    channels_.at(channel - 1).isPaused = true;
}

void Speaker::resume(int channel) {
    const std::scoped_lock lock(mutex_);
    channels_.at(channel - 1).isPaused = false;
}

void Speaker::mix(std::span<float> sum) {
    const std::scoped_lock lock(mutex_);
    std::ranges::fill(sum, 0.0F);
    decoded_.resize(sum.size());
    for (auto& [stream, gain, isPaused] : channels_) {
        if (!stream || isPaused) {
            // A paused stream is not read, so it goes on later from where it stopped.
            continue;
        }
        const std::span<float> samples = stream->read(decoded_);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            sum[index] += gain * samples[index];
        }
        // A short read means that the sound is over, and the channel is freed for good.
        if (samples.size() < sum.size()) {
            stream.reset();
        }
    }
    // Runs over silence too, which lets the limiter's gain recover between sounds.
    limiter_.apply(sum);
}

}  // namespace host
