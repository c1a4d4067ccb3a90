/*
 * Reads and writes whole files by plain name inside one directory, and finds or makes such a
 * directory. Every operation checks the name first, so a bad one never reaches the disk. A write
 * reports success only once the content has been synced, and a failed write or rename leaves its
 * reason for `lastFault`.
 */
#include "host/disk_files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

namespace host {
namespace {

// A unique_ptr calls its deleter only for a pointer that is not null, so a failed fopen never
// reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Keeps each operation directly inside the directory: "a/b" and ".." are refused, while "..a" is
// an ordinary name and passes.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

/// Makes a rename survive a power cut. Some file systems cannot, and the rename has happened all the same.
void syncDirectory(const std::filesystem::path& directory) {
    if (const int descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY); descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

std::filesystem::path userDataDirectory() {
    // Only an absolute path counts, as the XDG specification asks; an empty or relative value
    // falls through to HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome != nullptr && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / "dunmarrow";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return std::filesystem::path(home) / ".local/share/dunmarrow";
    }
    throw std::runtime_error("HOME is not set; name a directory for saved games with --save-dir");
}

void makeSaveDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    if (std::filesystem::is_directory(directory, error)) {
        return;
    }
    if (std::filesystem::exists(directory, error)) {
        throw std::runtime_error(fmt::format("cannot keep saved games in {}: it is a file", directory.string()));
    }
    std::filesystem::create_directories(directory, error);
    if (error || !std::filesystem::is_directory(directory, error)) {
        throw std::runtime_error(fmt::format("cannot keep saved games in {}: the folder cannot be made ({})",
                                             directory.string(), error.message()));
    }
}

DiskFiles::DiskFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

bool DiskFiles::exists(const std::string& name) const {
    std::error_code error;
    return isPlainName(name) && std::filesystem::exists(directory_ / name, error);
}

std::optional<std::string> DiskFiles::read(const std::string& name) const {
    // A refused name gives a null file, so the caller sees the same empty result as for a missing
    // one.
    const File file(isPlainName(name) ? std::fopen((directory_ / name).c_str(), "rb") : nullptr);
    if (!file) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, 16 * 1024> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), count);
    }
    // fread returns zero both at the end and on an error, so only this check tells a whole file
    // from a part of one. An empty file gives an empty string, not nullopt.
    if (std::ferror(file.get()) != 0) {
        return std::nullopt;
    }
    return content;
}

bool DiskFiles::write(const std::string& name, std::string_view content) {
    if (!isPlainName(name)) {
        return noteFault(EINVAL);
    }
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    const File file(std::fopen((directory_ / name).c_str(), "wb"));
    // The content goes out as one item, so a result of 1 means all of it; empty content skips
    // fwrite, which would return 0. fflush must come before fsync, because fsync knows nothing of
    // bytes still in the stream's buffer.
    const bool written = file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
    // The message is made before `file` closes on return, since closing could change errno.
    return written || noteFault(errno);
}

bool DiskFiles::rename(const std::string& from, const std::string& to) {
    if (!isPlainName(from) || !isPlainName(to)) {
        return noteFault(EINVAL);
    }
    if (std::rename((directory_ / from).c_str(), (directory_ / to).c_str()) != 0) {
        return noteFault(errno);
    }
    syncDirectory(directory_);
    return true;
}

bool DiskFiles::noteFault(int error) {
    lastFault_ = std::strerror(error);
    return false;
}

bool DiskFiles::remove(const std::string& name) {
    // A file that is already gone counts as removed. A failure here does not touch `lastFault`.
    return isPlainName(name) && (::unlink((directory_ / name).c_str()) == 0 || errno == ENOENT);
}

}  // namespace host
