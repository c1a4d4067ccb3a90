// A fresh directory that is removed with all it holds.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace drive {

// Creates a uniquely named directory and deletes it on destruction, so the object has to outlive
// every use of its path.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        // `mkdtemp` replaces the X's in place, so `name` holds the real path afterwards.
        std::string name = std::filesystem::temp_directory_path() / "dunmarrow-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "cannot create " + name);
        }
        path_ = name;
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory() {
        // With an error code, a failed removal is dropped instead of thrown from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace drive
