// Writes samples as a 16-bit WAV file, the format that phones want for a notification's sound.
#pragma once

#include <filesystem>

#include "samples.h"

namespace audio {

/// Throws std::runtime_error when the file cannot be written.
void writeWav(const std::filesystem::path& file, const std::vector<Signal>& channels);

}  // namespace audio
