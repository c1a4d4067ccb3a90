/*
 * Fetches each download on a thread of its own and hands over the results in poll, so that
 * listeners are called and files are written on the thread that calls poll. download starts fetch
 * with std::async and keeps its future in transfers_ until poll finds it ended and delivers it. Of
 * the members, fetch uses only the atomic closing_, and it works on its own copy of the request.
 */
#include "host/curl_downloader.h"

#include <curl/curl.h>

#include <memory>
#include <utility>

namespace host {
namespace {

using Phase = platform::DownloadEvent::Phase;

constexpr long maxRedirects = 5;

struct Body {
    std::string bytes;
    std::size_t limit;
    bool tooLarge = false;
};

std::size_t append(char* data, std::size_t, std::size_t count, void* context) {
    Body& body = *static_cast<Body*>(context);
    // Written as a subtraction so that nothing can overflow; the bytes held never exceed the
    // limit. With a limit of 100 and 90 held, a block of 10 fits and one of 11 is refused.
    if (count > body.limit - body.bytes.size()) {
        body.tooLarge = true;
        // Taking fewer bytes than were offered makes libcurl break the transfer off.
        return 0;
    }
    body.bytes.append(data, count);
    return count;
}

int breakOffWhenClosing(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Anything but 0 makes libcurl abort the transfer.
    return static_cast<const std::atomic<bool>*>(closing)->load() ? 1 : 0;
}

}  // namespace

CurlDownloader::CurlDownloader(platform::Files& files, const base::Log& log) : files_(files), log_(log) {}

CurlDownloader::~CurlDownloader() {
    // The order matters. The futures of std::async wait for their threads when they are destroyed,
    // so the flag must be set first to cut the transfers short, and libcurl may be cleaned up only
    // when no thread uses it any more.
    closing_ = true;
    transfers_.clear();
    if (curlStarted_) {
        curl_global_cleanup();
    }
}

void CurlDownloader::download(const platform::DownloadRequest& request, Listener listener) {
    if (!curlStarted_) {
        curlStarted_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    }
    transfers_.push_back({.fileName = request.fileName,
                          .listener = std::move(listener),
                          .outcome = std::async(std::launch::async, [this, request] { return fetch(request); })});
}

void CurlDownloader::poll() {
    // Listeners may start further downloads.
    for (Transfer& transfer : std::exchange(transfers_, {})) {
        // The first poll reports the start even if the transfer is already over, so a listener
        // hears began before ended or error.
        if (++transfer.polls == 1) {
            transfer.listener({.phase = Phase::began});
        }
        if (hasEnded(transfer)) {
            deliver(transfer);
        } else {
            transfers_.push_back(std::move(transfer));
        }
    }
}

bool CurlDownloader::hasEnded(const Transfer& transfer) const {
    // With fixedPolls_ set, the end comes at that poll whatever the network does: at 3, the start
    // is reported in the first poll and the end in the third. If the transfer is still running
    // then, get in deliver waits for it.
    return fixedPolls_ ? transfer.polls >= *fixedPolls_
                       : transfer.outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void CurlDownloader::deliver(Transfer& transfer) {
    Outcome outcome = transfer.outcome.get();
    // The file is replaced only when the whole body has arrived, so a failed transfer leaves it
    // alone.
    if (!outcome.error && !files_.replace(transfer.fileName, outcome.body)) {
        outcome.error = "the file cannot be written";
    }
    if (outcome.error) {
        log_.line("Download of {} failed: {}", transfer.fileName, *outcome.error);
        transfer.listener({.phase = Phase::error, .message = *outcome.error});
    } else {
        transfer.listener({.phase = Phase::ended});
    }
}

CurlDownloader::Outcome CurlDownloader::fetch(const platform::DownloadRequest& request) const {
    if (request.address.empty()) {
        return {.error = "no address is set"};
    }
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (curl == nullptr) {
        return {.error = "libcurl does not start"};
    }

    Body body{.limit = request.maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
    // A redirect must not strip the encryption from an address that asked for it.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.address.starts_with("http:") ? "http,https" : "https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Bounds the whole transfer, not just the connecting.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeOut.count()));
    // Keeps libcurl from using signals for its timeouts, which do not go well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    // libcurl calls the progress function, and so notices closing_, only with this set to 0.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, breakOffWhenClosing);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &closing_);

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        // libcurl itself would only report a failed write here, so the flag supplies the real
        // reason.
        return {.error = body.tooLarge ? "the answer is too large" : curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // An answer such as 404 is a success to libcurl, so the status is checked apart: 204 / 100 is
    // 2 and passes, 404 / 100 is 4 and fails.
    if (status / 100 != 2) {
        return {.error = fmt::format("the server answered with status {}", status)};
    }
    return {.body = std::move(body.bytes)};
}

}  // namespace host
