// Fetches one small file over HTTP(S) into the documents directory, in the background.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

struct DownloadRequest {
    std::string address;
    /// Written only when the whole answer has arrived with a success status.
    std::string fileName;
    std::chrono::milliseconds timeOut = std::chrono::seconds(13);
    std::size_t maxBytes = 64 * 1024;
};

struct DownloadEvent {
    enum class Phase { began, ended, error };

    Phase phase = Phase::began;
    /// Why it failed, for the log.
    std::string message;
};

class Downloader {
public:
    using Listener = std::function<void(const DownloadEvent&)>;

    virtual ~Downloader() = default;

    /// The listener hears `began`, then exactly one of `ended` and `error`. An empty address is an `error`.
    virtual void download(const DownloadRequest& request, Listener listener) = 0;
};

}  // namespace platform
