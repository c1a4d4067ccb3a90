// Decodes a sound as it plays. Decoded ahead, the game's sounds would take 60 MB and most of its start-up time.
#pragma once

#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;
struct _SDL_AudioStream;

namespace host {

class OggStream {
public:
    /// What every stream gives: left and right by turns, so many pairs a second.
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    /// `file` is the content of an Ogg Vorbis file, and must outlive the stream; anything else gives no samples.
    /// `loops` are the repeats after the first time through, endless if negative.
    OggStream(std::string_view file, int loops);

    /// The part of `samples` that it has filled, which is all of them until the sound ends.
    [[nodiscard]] std::span<float> read(std::span<float> samples);

private:
    /// Hands the converter some more, and says whether there was any.
    bool decode();

    std::unique_ptr<OggVorbis_File, void (*)(OggVorbis_File*)> decoder_;
    std::unique_ptr<_SDL_AudioStream, void (*)(_SDL_AudioStream*)> converter_;
    int loopsLeft_;
};

}  // namespace host
