/*
 * Plays the title screen's version check against a real HTTP server and looks at the popups, the
 * store pages and whether START works. The version file travels in the address itself:
 * checkAgainst() puts it into the query, the server echoes it, and the game finds the address in a
 * settings file that useVersionFileAt() writes. A START that works leaves the title screen, so it
 * is tried last.
 */
#include "screens/title/version_check.h"

#include <fstream>
#include <future>

#include "support/listening.h"
#include "support/screen_test.h"

namespace title {
namespace {

/// A returning player on a phone whose check is due, and a real server with the version file.
class VersionPopups : public support::ScreenTest {
protected:
    VersionPopups() {
        options.game.os = platform::SystemOs::android;
        server.Get("/version", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_param_value("file"), "application/json");
        });
        // Holds the request until the destructor fulfils the promise. The future is shared because
        // httplib keeps handlers as copyable functions, and a plain future can only be moved.
        server.Get("/stalls", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
        listening.emplace(server);
    }
    // Runs before the members are destroyed: Listening joins the server thread, which cannot
    // finish while a handler still waits.
    ~VersionPopups() override { release.set_value(); }

    void useVersionFileAt(const std::string& path) {
        // The driver gets its options when it is built, so the old one has to go before they
        // change.
        kill();
        options.game.settingsFile = options.game.saveDirectory / "settings.json";
        std::ofstream(options.game.settingsFile)
            << fmt::format(R"({{"versionFileAddress": "{}"}})", listening->address(path));
    }

    void checkAt(const std::string& path) {
        useVersionFileAt(path);
        prepareSave();
        launch();
        wait(450ms);
        EXPECT_TRUE(hasText("Checking Version"));
        wait(1s);
        EXPECT_FALSE(hasText("Checking Version"));
    }

    // Encoding the query also keeps the file's quotes out of the settings file, where they would
    // end the JSON string early.
    void checkAgainst(const std::string& file) { checkAt(httplib::append_query_params("/version", {{"file", file}})); }

    void answer(std::string_view button) {
        tapText(button);
        wait(400ms);
    }

    bool canStart() {
        tapText("START");
        return driver().scene() == "code.mainMenu";
    }

    std::promise<void> release;
    httplib::Server server;
    std::optional<support::Listening> listening;
};

TEST_F(VersionPopups, NothingNewerAndGarbageBothLetThePlayerStart) {
    for (const char* file : {R"({"Android": [1.05, true, 0]})", R"({"iPhone": [9, true, 0]})", "<html>[[[", ""}) {
        checkAgainst(file);
        EXPECT_FALSE(hasText("OK")) << file;
        EXPECT_TRUE(canStart()) << file;
    }
}

TEST_F(VersionPopups, EachAnswerDecidesOnTheStorePageAndOnStart) {
    const struct {
        const char* entry;
        const char* text;
        const char* button;
        bool opensStore;
        bool starts;
    } cases[] = {
        {"[2, false, 0]", "Update Available", "OK", true, true},
        {"[2, false, 0]", "Update Available", "CANCEL", false, true},
        {"[2, true, 0]", "Update Required", "OK", true, false},
        {"[2, true, 200000]", "2 days left", "OK", true, false},
        {"[2, true, 200000]", "2 days left", "CANCEL", true, true},
    };
    // The last number of an entry is the time left in seconds: 200000 is 2.3 days, shown as "2
    // days left". With 0 left, a required update keeps START shut even after OK; with time left,
    // CANCEL opens it.
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.entry, each.button));
        checkAgainst(fmt::format(R"({{"Android": {}}})", each.entry));
        ASSERT_TRUE(hasText(each.text));
        EXPECT_FALSE(canStart());
        answer(each.button);
        // Each case has a game of its own, since checkAgainst() kills the last one, so store pages
        // do not add up over the cases.
        EXPECT_EQ(device().system.storePages.size(), each.opensStore ? 1U : 0U);
        EXPECT_EQ(canStart(), each.starts);
    }
}

TEST_F(VersionPopups, AMissingFileAndAServerThatNeverAnswersFailPolitely) {
    // No route serves the first path, so httplib answers 404; the second gets no answer while the
    // test runs. Both must end in the same popup within checkAt()'s 1.45 seconds.
    for (const char* path : {"/absent", "/stalls"}) {
        checkAt(path);
        ASSERT_TRUE(hasText("Check Failed")) << path;
        answer("OK");
        EXPECT_TRUE(canStart()) << path;
    }
}

TEST_F(VersionPopups, AFailureRememberedFromTheLastRunIsToldAtOnce) {
    useVersionFileAt("/version");
    prepareSave([](model::PlayerInfo& saved) { saved.gameVersion.downloadFailed = true; });
    launch();
    EXPECT_FALSE(hasText("Checking Version"));
    EXPECT_TRUE(hasText("Check Failed"));
    wait(500ms);
    answer("OK");
    EXPECT_TRUE(canStart());
}

TEST_F(VersionPopups, WithoutAnAddressThereIsNoCheckAndNothingToFail) {
    prepareSave([](model::PlayerInfo& saved) { saved.gameVersion.downloadFailed = true; });
    // The second launch finds the save as the first one left it, so the remembered failure must
    // stay quiet there too.
    for (int launches = 0; launches < 2; ++launches) {
        launch();
        wait(1s);
        EXPECT_FALSE(hasText("Checking Version"));
        EXPECT_FALSE(hasText("Check Failed"));
        EXPECT_TRUE(logged("the version is not checked"));
        EXPECT_TRUE(canStart());
        kill();
    }
}

TEST_F(VersionPopups, TimeLeftIsCutToWholeDaysOrHours) {
    // What is left over is dropped, not rounded: 30 hours are 1.25 days and give "1 day", and one
    // second short of a day gives "23 Hours".
    const std::pair<model::Seconds, const char*> cases[] = {
        {48h, "2 days"}, {30h, "1 day"}, {24h - 1s, "23 Hours"}, {1h, "1 Hour"}, {30min, "Less than a hour"}};
    for (const auto& [timeLeft, text] : cases) {
        EXPECT_EQ(timeLeftText(timeLeft, ui().texts), text);
    }
}

}  // namespace
}  // namespace title
