// What can be chosen when the game starts.
#pragma once

#include <filesystem>
#include <optional>

#include "host/video/bitmap.h"
#include "platform/system_os.h"

namespace app {

struct Options {
    /// Empty for the user's data directory.
    std::filesystem::path saveDirectory;
    /// The screen in pixels. Its shape fixes the visible area; without one, that is the content area.
    std::optional<host::PixelSize> size;
    platform::SystemOs os = platform::SystemOs::mac;
    /// Laid over content/settings.json, unless empty.
    std::filesystem::path settingsFile;
    bool debugPanel = false;
    bool verbose = false;
};

}  // namespace app
