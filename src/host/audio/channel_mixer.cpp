/*
 * Decides by the clock what each channel plays and how loud, and passes that on to the speaker if
 * there is one. load measures a file and gives it an id, and play puts a voice for it on a
 * channel. A voice is active until its position reaches its end, and its fade is worked out from
 * the same position. poll carries the fades to the speaker and clears away the voices that are
 * over.
 */
#include "host/audio/channel_mixer.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace host {
namespace {

bool isChannel(int channel) {
    return channel >= 1 && channel <= platform::Mixer::channelCount;
}

std::optional<std::chrono::milliseconds> lengthOfOgg(const std::filesystem::path& file) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0) {
        return std::nullopt;
    }
    // A negative result means that the length is unknown, and counts as 0 below.
    const double seconds = ov_time_total(&ogg, -1);
    ov_clear(&ogg);
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(std::max(seconds, 0.0)));
}

}  // namespace

double ChannelMixer::Fade::levelAt(Time position) const {
    // This also catches a fade of length 0, which would otherwise divide by zero. A fade from 1 to
    // 0 over 400 ms is at 0.75 after 100 ms.
    if (position >= start + length) {
        return to;
    }
    return std::lerp(from, to, std::chrono::duration<double>(position - start) / length);
}

ChannelMixer::ChannelMixer(std::filesystem::path dataDirectory, const platform::Clock& clock, const base::Log& log,
                           std::unique_ptr<Speaker> speaker)
    : dataDirectory_(std::move(dataDirectory)), clock_(clock), log_(log), speaker_(std::move(speaker)) {}

void ChannelMixer::poll() {
    for (int channel = 1; channel <= channelCount; ++channel) {
        std::optional<Voice>& voice = channels_[channel].voice;
        if (isActive(channel)) {
            applyGain(channel);
        } else if (voice && voice->fade.to == 0) {
            // The speaker knows nothing of the fade's end and would play the sound on.
            stop(channel);
        } else {
            // The speaker lags by a buffer, so a sound that ends by itself is left to ring out.
            voice.reset();
        }
    }
}

void ChannelMixer::setSuspended(bool suspended) {
    for (int channel = 1; speaker_ && channel <= channelCount; ++channel) {
        // Channels that were paused by pause are passed over both ways, so they stay paused when
        // the rest goes on.
        if (const Voice* voice = activeVoice(channel); voice != nullptr && !voice->pausedAt) {
            suspended ? speaker_->pause(channel) : speaker_->resume(channel);
        }
    }
}

double ChannelMixer::gain(int channel) const {
    if (!isActive(channel)) {
        return 0;
    }
    const auto& [volume, voice] = channels_[channel];
    return volume * voice->fade.levelAt(positionOf(*voice));
}

platform::Sound ChannelMixer::load(const std::string& path) {
    // The entry is made before the file is opened, so a missing sound is looked for and logged
    // only once.
    const auto [entry, isNew] = sounds_.try_emplace(path);
    platform::Sound& sound = entry->second;
    if (!isNew) {
        return sound;
    }
    std::filesystem::path file = dataDirectory_ / path;
    if (file.extension() == ".aac") {
        file.replace_extension(".ogg");
    }
    const auto length = lengthOfOgg(file);
    if (!length) {
        log_.line("Missing sound {}", path);
        return sound;
    }
    // The id is the index that the path gets in pathsById_ on the next line, so the two lines must
    // stay in this order.
    sound = {.id = static_cast<int>(pathsById_.size()), .duration = *length};
    pathsById_.push_back(path);
    if (speaker_) {
        speaker_->load(sound.id, file);
    }
    return sound;
}

std::optional<int> ChannelMixer::play(const platform::Sound& sound, const platform::PlayOptions& options) {
    const std::optional<int> channel = options.channel ? options.channel : freeChannel();
    if (sound.id < 0 || sound.id >= std::ssize(pathsById_) || !channel || !isChannel(*channel)) {
        return std::nullopt;
    }
    // A sound of 2000 ms with 2 loops ends at 2000 * 3 = 6000 ms, and negative loops never end.
    // The channel's volume is not part of the voice and stays as it was set.
    channels_[*channel].voice = Voice{
        .startedAt = clock_.sinceStart(),
        .end = options.loops < 0 ? Time::max() : sound.duration * (options.loops + 1),
        .fade = {.length = options.fadeIn, .from = 0},
    };
    if (speaker_) {
        speaker_->stop(*channel);
        // The gain is set before the sound starts, or a fade-in could begin with a burst at the
        // channel's old gain. It needs the new voice in place, since applyGain passes over
        // inactive channels.
        applyGain(*channel);
        speaker_->play(*channel, sound.id, options.loops);
    }
    if (observer_) {
        observer_({.path = pathsById_[sound.id],
                   .channel = *channel,
                   .loops = options.loops,
                   .volume = channels_[*channel].volume,
                   .at = clock_.sinceStart()});
    }
    return channel;
}

void ChannelMixer::setVolume(int channel, double volume) {
    if (isChannel(channel)) {
        channels_[channel].volume = std::clamp(volume, 0.0, 1.0);
        applyGain(channel);
    }
}

void ChannelMixer::fadeOut(int channel, Time time) {
    if (Voice* voice = activeVoice(channel)) {
        const Time position = positionOf(*voice);
        if (voice->fade.to == 0 && voice->end <= position + time) {
            return;  // A slower fade would be cut short, with a click, where the running one ends.
        }
        // Starting from the present level avoids a jump when the sound is still fading in.
        voice->fade = {.start = position, .length = time, .from = voice->fade.levelAt(position), .to = 0};
        // The end only ever moves forward in time to an earlier point: at 900 of 1000 ms, a fade
        // of 500 ms still ends at 1000. Once it is reached, poll sees a fade to 0 and stops the
        // channel.
        voice->end = std::min(voice->end, position + time);
    }
}

void ChannelMixer::stop(int channel) {
    if (isChannel(channel)) {
        channels_[channel].voice.reset();
        if (speaker_) {
            speaker_->stop(channel);
        }
    }
}

void ChannelMixer::pause(int channel) {
    if (Voice* voice = activeVoice(channel); voice != nullptr && !voice->pausedAt) {
        voice->pausedAt = clock_.sinceStart();
        if (speaker_) {
            speaker_->pause(channel);
        }
    }
}

void ChannelMixer::resume(int channel) {
    if (Voice* voice = activeVoice(channel); voice != nullptr && voice->pausedAt) {
        // Moves the start by the length of the pause. A voice started at 1000, paused at 3000 and
        // resumed at 5000 now starts at 3000, so its position is still 2000.
        voice->startedAt += clock_.sinceStart() - *voice->pausedAt;
        voice->pausedAt.reset();
        if (speaker_) {
            speaker_->resume(channel);
        }
    }
}

bool ChannelMixer::isActive(int channel) const {
    if (!isChannel(channel)) {
        return false;
    }
    const std::optional<Voice>& voice = channels_[channel].voice;
    return voice && positionOf(*voice) < voice->end;
}

ChannelMixer::Time ChannelMixer::positionOf(const Voice& voice) const {
    // While the voice is paused, pausedAt takes the place of the present time, so its position,
    // its fade and its end all stand still.
    return voice.pausedAt.value_or(clock_.sinceStart()) - voice.startedAt;
}

std::optional<int> ChannelMixer::freeChannel() const {
    // A channel whose sound has only just ended may still be heard, so it is the last choice.
    std::optional<int> justEnded;
    // Reserved channels are passed over here, but play still takes them when they are asked for by
    // number.
    for (int channel = reserved_ + 1; channel <= channelCount; ++channel) {
        if (!channels_[channel].voice) {
            return channel;
        }
        if (!isActive(channel)) {
            justEnded = channel;
        }
    }
    return justEnded;
}

ChannelMixer::Voice* ChannelMixer::activeVoice(int channel) {
    return isActive(channel) ? &*channels_[channel].voice : nullptr;
}

void ChannelMixer::applyGain(int channel) {
    if (speaker_ && isActive(channel)) {
        speaker_->setGain(channel, gain(channel));
    }
}

}  // namespace host
