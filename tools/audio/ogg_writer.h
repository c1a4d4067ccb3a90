// Encodes samples as an Ogg Vorbis file.
#pragma once

#include <filesystem>

#include "samples.h"

namespace audio {

/// Throws std::runtime_error when the file cannot be written.
void writeOgg(const std::filesystem::path& file, const std::vector<Signal>& channels);

}  // namespace audio
