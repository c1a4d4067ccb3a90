// The documents directory on a real disk.
#pragma once

#include <filesystem>

#include "platform/files.h"

namespace host {

/// Where the game keeps its files unless told otherwise: "dunmarrow" in the user's XDG data directory.
/// Throws when the environment names no home.
[[nodiscard]] std::filesystem::path userDataDirectory();

/// Makes the directory for saved games, if it is not there yet. Throws one readable line when it names a file or
/// cannot be made, since the game would otherwise never save.
void makeSaveDirectory(const std::filesystem::path& directory);

class DiskFiles final : public platform::Files {
public:
    /// The directory is created by the first write.
    explicit DiskFiles(std::filesystem::path directory);

    [[nodiscard]] bool exists(const std::string& name) const override;
    [[nodiscard]] std::optional<std::string> read(const std::string& name) const override;
    [[nodiscard]] bool write(const std::string& name, std::string_view content) override;
    [[nodiscard]] bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;
    [[nodiscard]] std::string lastFault() const override { return lastFault_; }

private:
    /// Keeps the system's word for `error`, and gives false.
    bool noteFault(int error);

    std::filesystem::path directory_;
    std::string lastFault_;
};

}  // namespace host
