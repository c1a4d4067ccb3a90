/*
 * Decodes an Ogg Vorbis file held in memory, block by block, and converts it to the sample format
 * and rate that every stream shares. read calls decode until the converter holds enough, and
 * decode goes back to the beginning while there are loops left. Content that cannot be opened
 * leaves converter_ null, and read then gives nothing.
 */
#include "host/audio/ogg_stream.h"

#include <SDL_audio.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <array>
#include <cstdio>

namespace host {
namespace {

OggVorbis_File* openDecoder(std::string_view content) {
    // The bytes are only read.
    std::FILE* file = ::fmemopen(const_cast<char*>(content.data()), content.size(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    auto decoder = std::make_unique<OggVorbis_File>();
    if (ov_open(file, decoder.get(), nullptr, 0) != 0) {
        // The decoder takes the file over only when ov_open succeeds; after that, ov_clear closes
        // it.
        std::fclose(file);
        return nullptr;
    }
    return decoder.release();
}

void closeDecoder(OggVorbis_File* decoder) {
    ov_clear(decoder);
    delete decoder;
}

}  // namespace

OggStream::OggStream(std::string_view file, int loops)
    : decoder_(openDecoder(file), closeDecoder), converter_(nullptr, SDL_FreeAudioStream), loopsLeft_(loops) {
    if (decoder_) {
        const vorbis_info& info = *ov_info(decoder_.get(), -1);
        converter_.reset(
            SDL_NewAudioStream(AUDIO_S16LSB, info.channels, info.rate, AUDIO_F32SYS, channels, sampleRate));
    }
}

std::span<float> OggStream::read(std::span<float> samples) {
    if (!converter_) {
        return {};
    }
    const int wanted = static_cast<int>(samples.size_bytes());
    while (SDL_AudioStreamAvailable(converter_.get()) < wanted) {
        if (!decode()) {
            // The converter may hold back some samples while it expects more input. Flushing
            // releases this tail, so the end of the sound is not lost.
            SDL_AudioStreamFlush(converter_.get());
            break;
        }
    }
    const int bytes = SDL_AudioStreamGet(converter_.get(), samples.data(), wanted);
    return samples.first(bytes > 0 ? bytes / sizeof(float) : 0);
}

bool OggStream::decode() {
    std::array<char, 4096> block;
    const auto readBlock = [&] {
        constexpr int littleEndian = 0;
        constexpr int bytesPerSample = 2;
        constexpr int isSigned = 1;
        return ov_read(decoder_.get(), block.data(), block.size(), littleEndian, bytesPerSample, isSigned, nullptr);
    };
    long bytes = readBlock();
    // 0 bytes mean the end of the file. With 2 loops it is rewound twice and so heard three times;
    // a negative count is never lowered and goes on without end.
    if (bytes == 0 && loopsLeft_ != 0 && ov_pcm_seek(decoder_.get(), 0) == 0) {
        loopsLeft_ -= loopsLeft_ > 0 ? 1 : 0;
        bytes = readBlock();
    }
    return bytes > 0 && SDL_AudioStreamPut(converter_.get(), block.data(), static_cast<int>(bytes)) == 0;
}

}  // namespace host
