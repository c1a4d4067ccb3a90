/*
 * Runs CurlDownloader against a small local web server and checks what it reports and what it
 * leaves on disk. download() only starts the work; events come out of poll(), on the thread that
 * calls it, first began and then ended or error. The fixture sets up its paths before the server
 * listens, and a promise holds the /stalls handler back until the fixture goes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <future>
#include <thread>

#include "drive/temporary_directory.h"
#include "host/curl_downloader.h"
#include "host/disk_files.h"
#include "support/listening.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using Phase = platform::DownloadEvent::Phase;
using support::Listening;
using testing::HasSubstr;

class DownloaderTest : public testing::Test {
protected:
    DownloaderTest() {
        const auto serve = [this](const char* path, std::string body) {
            server.Get(path, [body](const auto&, auto& response) { response.set_content(body, "text/plain"); });
        };
        serve("/version", "newest");
        serve("/huge", std::string(100'000, 'x'));
        server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/version"); });
        server.Get("/local", [](const auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
        // share() makes the future copyable, which a handler kept in a std::function has to be.
        server.Get("/stalls", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
        listening.emplace(server);
    }
    // This body runs before the members are destroyed, so a stalled handler can return before
    // listening and server go.
    ~DownloaderTest() override { release.set_value(); }

    // Returns the last event. The callback refers to locals, so the loop stays until both events
    // are in. Failures must report began too, even for an empty address.
    platform::DownloadEvent fetch(const std::string& address, std::chrono::milliseconds timeOut = 10s) {
        std::vector<platform::DownloadEvent> events;
        downloader->download({.address = address, .fileName = "version.dat", .timeOut = timeOut},
                             [&, mainThread = std::this_thread::get_id()](const platform::DownloadEvent& event) {
                                 EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                 events.push_back(event);
                             });
        // Nothing may be reported from within download() itself.
        EXPECT_TRUE(events.empty());
        while (events.size() < 2) {
            std::this_thread::sleep_for(1ms);
            downloader->poll();
        }
        EXPECT_EQ(events.front().phase, Phase::began);
        return events.back();
    }

    std::promise<void> release;
    httplib::Server server;
    std::optional<Listening> listening;
    drive::TemporaryDirectory directory;
    DiskFiles files{directory.path()};
    base::Log log;
    // Optional so that a test can destroy it early. Declared last, it also goes first, while files
    // and log still exist.
    std::optional<CurlDownloader> downloader{std::in_place, files, log};
};

TEST_F(DownloaderTest, FollowsARedirectAndWritesTheFile) {
    EXPECT_EQ(fetch(listening->address("/moved")).phase, Phase::ended);
    EXPECT_EQ(files.read("version.dat"), "newest");
}

TEST_F(DownloaderTest, EveryFailureIsAnErrorAndWritesNothing) {
    // Each reason is a piece of the expected message. A file address must be refused both when
    // asked for directly and when a redirect leads to it.
    const std::pair<std::string, std::string> cases[] = {
        {"", "no address"},
        {listening->address("/absent"), "404"},
        {listening->address("/huge"), "too large"},
        {listening->address("/local"), "protocol"},
        {"file:///etc/hostname", "protocol"},
        {"http://127.0.0.1:1/", "connect"},
    };
    for (const auto& [address, reason] : cases) {
        const platform::DownloadEvent event = fetch(address);
        EXPECT_EQ(event.phase, Phase::error) << address;
        EXPECT_THAT(event.message, HasSubstr(reason));
    }
    EXPECT_THAT(fetch(listening->address("/stalls"), 100ms).message, HasSubstr("Timeout"));
    // All the fetches above were to write this one name.
    EXPECT_FALSE(files.exists("version.dat"));
}

TEST_F(DownloaderTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Valid from now for 3600 seconds, so its dates give no ground for refusal. It is signed with
    // its own key, and no authority stands behind it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    ASSERT_TRUE(impostor.is_valid());
    const Listening secure(impostor);
    EXPECT_THAT(fetch(secure.address("/version", "https")).message, HasSubstr("certificate"));
}

TEST_F(DownloaderTest, ClosingTheGameDoesNotWaitForTheTimeOut) {
    const auto start = std::chrono::steady_clock::now();
    downloader->download({.address = listening->address("/stalls"), .fileName = "version.dat", .timeOut = 60s},
                         [](const auto&) {});
    downloader->poll();
    // /stalls does not answer while the test runs and the time-out is 60s, so ending within 10s
    // means that destroying the downloader breaks the transfer off.
    downloader.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
}  // namespace host
