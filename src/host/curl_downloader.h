// HTTP(S) downloads with libcurl, each on a thread of its own.
#pragma once

#include <atomic>
#include <future>
#include <optional>
#include <vector>

#include "base/log.h"
#include "platform/downloader.h"
#include "platform/files.h"

namespace host {

/// The threads only fetch; files are written and listeners called by `poll`, on the caller's thread.
class CurlDownloader final : public platform::Downloader {
public:
    CurlDownloader(platform::Files& files, const base::Log& log);
    /// Breaks off what still runs.
    ~CurlDownloader() override;

    void download(const platform::DownloadRequest& request, Listener listener) override;

    /// Delivers what has happened since the last call, without waiting.
    void poll();

    /// For a game on a virtual clock: from now on every download ends at just this many polls after its start,
    /// and that poll blocks until the network is done.
    void takeExactly(int polls) { fixedPolls_ = polls; }

private:
    struct Outcome {
        std::string body;
        std::optional<std::string> error;
    };

    struct Transfer {
        std::string fileName;
        Listener listener;
        std::future<Outcome> outcome;
        int polls = 0;
    };

    [[nodiscard]] Outcome fetch(const platform::DownloadRequest& request) const;
    [[nodiscard]] bool hasEnded(const Transfer& transfer) const;
    void deliver(Transfer& transfer);

    platform::Files& files_;
    const base::Log& log_;
    std::optional<int> fixedPolls_;
    bool curlStarted_ = false;
    std::atomic<bool> closing_ = false;
    std::vector<Transfer> transfers_;
};

}  // namespace host
