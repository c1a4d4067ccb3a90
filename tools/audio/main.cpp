// bake-audio DIRECTORY SOURCE...: writes every sound of the sources into the directory.
#include <fmt/core.h>

#include "arranger.h"
#include "mastering.h"
#include "ogg_writer.h"
#include "wav_writer.h"

// The try covers the whole body, so any standard exception ends the run with its message and
// status 1; sounds already written stay.
int main(int argc, char** argv) try {
    if (argc < 3) {
        throw std::runtime_error("usage: bake-audio DIRECTORY SOURCE...");
    }
    audio::Score score;
    // Reads all sources before arranging, so a sound can use voices from a later one.
    for (int index = 2; index < argc; ++index) {
        score.read(argv[index]);
    }
    for (const audio::Sound& sound : score.sounds) {
        const std::filesystem::path file = std::filesystem::path(argv[1]) / sound.name;
        // The sound's name carries the extension; anything but exactly ".wav" becomes Ogg.
        const auto write = file.extension() == ".wav" ? audio::writeWav : audio::writeOgg;
        write(file, audio::master(audio::arrange(sound, score), sound));
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
