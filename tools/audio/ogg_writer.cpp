/*
 * Feeds the channels to libvorbis in chunks and writes the resulting Ogg pages to a file. The
 * encoder's constructor sets up the library's structures in order of dependence and writes the
 * headers, so audio can follow at once. Each write passes samples through analysis, packets and
 * pages, and the library may hold some back until later calls. A last write of no samples is
 * therefore required to get the end of the sound out.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <fstream>
#include <stdexcept>

namespace audio {
namespace {

constexpr float quality = 0.6F;
constexpr size_t samplesPerChunk = 4096;

class Encoder {
public:
    Encoder(std::ostream& out, size_t channels) : out_(out) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, static_cast<long>(channels), sampleRate, quality) != 0) {
            throw std::runtime_error("the encoder refuses these settings");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, 1);
        writeHeaders();
    }
    // The library's structures point to one another, so a copy would share and then free the same
    // memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    /// A count of 0 ends the stream.
    void write(const std::vector<Signal>& channels, size_t start, size_t count) {
        // The library owns this buffer, with one row for each channel announced to the
        // constructor; more channels than that would run past it.
        float** buffer = vorbis_analysis_buffer(&state_, static_cast<int>(count));
        for (const Signal& channel : channels) {
            std::copy_n(channel.data() + start, count, *buffer++);
        }
        vorbis_analysis_wrote(&state_, static_cast<int>(count));
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;) {
                ogg_stream_packetin(&stream_, &packet);
            }
        }
        // While the sound goes on, only full pages are written. At the end the last one must go
        // out however little it holds.
        writePages(count == 0 ? ogg_stream_flush : ogg_stream_pageout);
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&stream_, &header);
        }
        vorbis_comment_clear(&comment);
        // Flushing closes the header pages, so that the audio starts on a page of its own, as the
        // format demands.
        writePages(ogg_stream_flush);
    }

    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream_, &page) != 0;) {
            out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& out_;
    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

void writeOgg(const std::filesystem::path& file, const std::vector<Signal>& channels) {
    std::ofstream out(file, std::ios::binary);
    Encoder encoder(out, channels.size());
    // The first channel sets the length for all, so there must be at least one channel and none
    // may be shorter. With 10000 samples the chunks are 4096, 4096 and 1808.
    const size_t length = channels.front().size();
    for (size_t start = 0; start < length; start += samplesPerChunk) {
        encoder.write(channels, start, std::min(samplesPerChunk, length - start));
    }
    encoder.write(channels, 0, 0);
    // A stream that failed stays failed, so this one check also covers opening the file and every
    // earlier write.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace audio
