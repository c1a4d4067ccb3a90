/*
 * Writes a fixed header of 44 bytes and then the samples, interleaved by channel, with every
 * number's lowest byte first. The sizes are computed from the first channel, so there must be one
 * and the others must be at least as long.
 */
#include "wav_writer.h"

#include <fstream>
#include <stdexcept>

namespace audio {

void writeWav(const std::filesystem::path& file, const std::vector<Signal>& channels) {
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](size_t value, int bytes) {
        for (; bytes > 0; --bytes, value >>= 8) {
            out.put(static_cast<char>(value & 0xFF));
        }
    };
    const size_t frameBytes = 2 * channels.size();
    const size_t length = channels.front().size();
    out << "RIFF";
    // Counts what follows this field: 36 more header bytes, then the samples.
    put(36 + length * frameBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);  // length of this chunk
    put(1, 2);   // uncompressed
    put(channels.size(), 2);
    put(sampleRate, 4);
    put(sampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2);  // bits a sample
    out << "data";
    put(length * frameBytes, 4);
    for (size_t index = 0; index < length; ++index) {
        for (const Signal& channel : channels) {
            // A negative sample wraps round on conversion, and its two lowest bytes are the right
            // 16-bit pattern: -2 becomes FE FF. Samples must stay within -1 to 1, or they change
            // sign.
            put(static_cast<size_t>(std::lround(channel[index] * 32767)), 2);
        }
    }
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace audio
