// Reads the build's addresses, keys and service identifiers from JSON.
#pragma once

#include <filesystem>

#include "platform/settings.h"

namespace host {

/// Lays the file over `settings`: what it leaves out stays. Throws one readable line when the file cannot be read,
/// is no JSON object, or holds a key that is unknown or of the wrong type.
[[nodiscard]] platform::Settings readSettings(const std::filesystem::path& file, platform::Settings settings = {});

}  // namespace host
