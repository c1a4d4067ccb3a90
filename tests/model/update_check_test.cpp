/*
 * Drives UpdateCheck through days of checks without a network or a real clock. The fixture is
 * itself the clock and the downloader: a check that wants the version file hands over a listener,
 * the test writes the file's contents into the file store and plays the download's events, and the
 * next check gives the verdict. Verdicts depend on the player record, which carries the version
 * seen and its deadline from one check to the next.
 */
#include "model/update_check.h"

#include "model/record_fixture.h"

namespace model {
namespace {

using namespace std::chrono_literals;
using Kind = UpdateCheckStatus::Kind;
using Phase = platform::DownloadEvent::Phase;

class Updates : public RecordTest, private platform::Clock, private platform::Downloader {
protected:
    UpdateCheckStatus check() { return updateCheck->checkAppVersion(); }

    /// Lets more than a day pass, and answers the download that the next check starts.
    UpdateCheckStatus checkNextDay(const std::string& versionFile) {
        // The extra second matters: exactly 24h after an answer, a check still repeats it and
        // downloads nothing.
        time += 24h + 1s;
        EXPECT_EQ(check().kind, Kind::wait);
        // From the second call on, this shows that the file of the previous download is gone
        // before the new one arrives.
        EXPECT_FALSE(files.exists("gameVersion.dat"));
        listener({Phase::began});
        EXPECT_TRUE(player.gameVersion.currentlyDownLoading);
        files.contents["gameVersion.dat"] = versionFile;
        listener({Phase::ended});
        EXPECT_FALSE(player.gameVersion.currentlyDownLoading);
        return check();
    }

    static constexpr const char* versionFile = "http://127.0.0.1:9/gameVersion.json";
    WallTime time = start;
    Listener listener;
    // Held in an optional so that a test can destroy it, or replace it, while the fixture and the
    // captured listener live on.
    std::optional<UpdateCheck> updateCheck{
        std::in_place,
        UpdateCheck::Needs{player, saveFile, tuning, *this, files, *this, log, platform::SystemOs::mac, versionFile}};

    // The clock and downloader bases are private, so the tests, which derive from this class,
    // cannot convert the fixture to them. Rebuilding the checker therefore has to happen in here.
    void useVersionFile(std::string address) {
        updateCheck.emplace(UpdateCheck::Needs{player, saveFile, tuning, *this, files, *this, log,
                                               platform::SystemOs::android, std::move(address)});
    }

    int downloads = 0;

private:
    std::int64_t now() const override { return time.time_since_epoch().count(); }
    Milliseconds sinceStart() const override { return time - start; }
    // Nothing is answered here. The newest request's listener replaces the one before, and the
    // test decides when its events come.
    void download(const platform::DownloadRequest&, Listener heard) override {
        ++downloads;
        listener = std::move(heard);
    }
};

TEST_F(Updates, AnOptionalVersionIsRecordedSavedAndNotFetchedAgainThatDay) {
    // The fixture runs as mac and is judged by the Android entry: the iPhone's required version 2
    // would not come out as upToDate.
    EXPECT_EQ(checkNextDay(R"({"Android": [1.05, false, 0], "iPhone": [2, true, 0]})").kind, Kind::upToDate);
    EXPECT_EQ(checkNextDay(R"({"Android": [1.06, false, 0]})").kind, Kind::available);
    EXPECT_EQ(saveFile.loadPlayerData().record.value().gameVersion.version, VersionEntry{1.06});
    time += 24h;
    EXPECT_EQ(check().kind, Kind::available);
}

TEST_F(Updates, TheGraceCountsFromTheFirstSightAndNothingIsFetchedOnceItIsOver) {
    const std::string file = R"({"Android": [1.06, true, 90000]})";
    EXPECT_EQ(checkNextDay(file), (UpdateCheckStatus{Kind::requiredSoon, 90000s}));
    // The same file a day later does not restart the grace: 90000s less the 86401s that
    // checkNextDay lets pass leaves 3599s.
    EXPECT_EQ(checkNextDay(file), (UpdateCheckStatus{Kind::requiredSoon, 3599s}));
    time += 3598s;
    EXPECT_EQ(check(), (UpdateCheckStatus{Kind::requiredSoon, 1s}));
    time += 1s;
    EXPECT_EQ(check().kind, Kind::required);
    time += 48h;
    EXPECT_EQ(check().kind, Kind::required);
}

TEST_F(Updates, ASoonerDeadlineStandsUntilThatUpdateIsInstalled) {
    checkNextDay(R"({"Android": [1.06, true, 500000]})");
    const std::string later = R"({"Android": [1.07, true, 600000]})";
    // After a day 1.06 has 500000 - 86401 = 413599s left, which is sooner than the 600000s of
    // 1.07, so 1.06 stays on record.
    checkNextDay(later);
    EXPECT_EQ(player.gameVersion.version->number, 1.06);

    tuning.inputVars.gameVersion.android = VersionEntry{1.06};
    EXPECT_EQ(checkNextDay(later), (UpdateCheckStatus{Kind::requiredSoon, 600000s}));
    // Here the newcomer wins: 1.07 still has 600000 - 86401 = 513599s, and 1.08 allows 60s.
    EXPECT_EQ(checkNextDay(R"({"Android": [1.08, true, 60]})"), (UpdateCheckStatus{Kind::requiredSoon, 60s}));
}

TEST_F(Updates, AMalformedFileRecordsNothing) {
    // Each text breaks one expectation, such as a 1 in place of a boolean. The last is a valid
    // JSON number that no integer count of seconds can hold.
    for (const char* file :
         {"", "<html>", "[1]", R"({"Android": 2})", R"({"Android": [2, true]})", R"({"Android": ["2", true, 0]})",
          R"({"Android": [2, 1, 0]})", R"({"Android": [2, true, null]})", R"({"Android": [2, true, 1e300]})"}) {
        EXPECT_EQ(checkNextDay(file).kind, Kind::upToDate) << file;
    }
}

TEST_F(Updates, AFailedDownloadIsReportedOnceAndThenTriedAgain) {
    EXPECT_EQ(check().kind, Kind::wait);
    listener({Phase::error, "HTTP status 404"});
    EXPECT_FALSE(player.gameVersion.currentlyDownLoading);
    EXPECT_EQ(check().kind, Kind::failed);
    // No time has passed since the failure, so the retry does not wait for the next day.
    EXPECT_EQ(check().kind, Kind::wait);

    updateCheck.reset();
    // This is the second download's listener, fired after its UpdateCheck was destroyed. It must
    // not reach into that object, and the absent save file shows that nothing was recorded.
    listener({Phase::ended});
    EXPECT_FALSE(files.exists(saveFileName)) << "an answer that comes too late is dropped";
}

TEST_F(Updates, ABuildThatNamesNoVersionFileNeverChecksNorRemembersAFailure) {
    // Set before the first check, so that a leftover failure would show up as Kind::failed if it
    // were reported.
    player.gameVersion.downloadFailed = true;
    useVersionFile("");
    EXPECT_EQ(check().kind, Kind::upToDate);
    time += 48h;
    EXPECT_EQ(check().kind, Kind::upToDate);
    EXPECT_EQ(downloads, 0);
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("the version is not checked")));
}

}  // namespace
}  // namespace model
