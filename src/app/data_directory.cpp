/*
 * Locates the data from the place of the executable, through Linux's /proc, and checks that its
 * main folders are there before giving the path back.
 */
#include "app/data_directory.h"

#include <fmt/core.h>

#include <stdexcept>

namespace app {

std::filesystem::path findDataDirectory() {
    // Two steps up from the file: /opt/game/bin/dunmarrow gives the prefix /opt/game.
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share/dunmarrow";
    const std::filesystem::path built = prefix / "data";
    for (const std::filesystem::path& directory : {installed, built}) {
        if (!std::filesystem::is_directory(directory)) {
            continue;
        }
        // The first directory that exists decides. If it is incomplete the search ends with an
        // error, without trying the next one.
        for (const char* folder : {"art", "audio", "content", "fonts"}) {
            if (!std::filesystem::is_directory(directory / folder)) {
                throw std::runtime_error(fmt::format("the game's data lacks {}", (directory / folder).string()));
            }
        }
        return directory;
    }
    throw std::runtime_error(
        fmt::format("the game's data is neither in {} nor in {}", installed.string(), built.string()));
}

}  // namespace app
