// Finds the game's art, sound, fonts and tables, wherever it was built or installed.
#pragma once

#include <filesystem>

namespace app {

/// Looks beside the running program, never at the working directory. Throws when the data is missing.
[[nodiscard]] std::filesystem::path findDataDirectory();

}  // namespace app
