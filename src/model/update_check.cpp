/*
 * Answers from the player's record whether a newer version exists, and refreshes that record by a
 * background download once the check interval has passed. checkAppVersion either returns the
 * recorded status or starts a download and returns wait. onDownload later puts the outcome into
 * the same record, where the next call finds it. The record also keeps the time an update was
 * found, from which its grace period runs.
 */
#include "model/update_check.h"

#include "model/save/save_format.h"

namespace model {
namespace {

using Kind = UpdateCheckStatus::Kind;

constexpr const char* versionFileName = "gameVersion.dat";
constexpr Seconds downloadTimeOut{13};

}  // namespace

UpdateCheckStatus UpdateCheck::checkAppVersion() {
    // A build that names no version file has nothing to ask, and nothing newer can be found.
    if (needs_.versionFileAddress.empty()) {
        needs_.log.line("No version file address is set, so the version is not checked");
        return {Kind::upToDate};
    }
    GameVersionState& state = needs_.player.gameVersion;
    // Must come before recordedStatus, which dereferences the version. The running build stands in
    // as the newest one known.
    if (!state.version) {
        state = {.version = builtIn()};
    }
    const UpdateCheckStatus status = recordedStatus();

    // A failure is reported once, and only if nothing newer is on record. It left the last check
    // time alone, so the next call can download again.
    if (state.downloadFailed) {
        state.downloadFailed = false;
        return status.kind == Kind::upToDate ? UpdateCheckStatus{Kind::failed} : status;
    }
    const Seconds untilNextCheck =
        needs_.tuning.inputVars.timeBetweenUpdateChecks - (wallTime(needs_.clock) - state.lastCheckTime);
    if (untilNextCheck >= Seconds::zero()) {
        needs_.log.line("Seconds until the next version check = {}", untilNextCheck.count());
        return status;
    }
    // An update whose grace has run out is settled by the record, so no further file is fetched.
    if (status.kind == Kind::required) {
        return status;
    }
    startDownload();
    return {Kind::wait};
}

std::optional<VersionEntry> UpdateCheck::entryOf(const VersionTable& table) const {
    return needs_.systemOs == platform::SystemOs::iPhone ? table.iPhone : table.android;
}

VersionEntry UpdateCheck::builtIn() const {
    return entryOf(needs_.tuning.inputVars.gameVersion).value_or(VersionEntry{});
}

UpdateCheckStatus UpdateCheck::recordedStatus() const {
    const GameVersionState& state = needs_.player.gameVersion;
    const VersionEntry& recorded = *state.version;
    // Once the player installs the recorded update, the built-in number catches up and the record
    // stops counting.
    if (recorded.number <= builtIn().number) {
        return {Kind::upToDate};
    }
    if (!recorded.updateRequired) {
        return {Kind::available};
    }
    // With a grace of 100 seconds and an update found 40 seconds ago, 60 are left; after 100 it is
    // required.
    const Seconds timeLeft = recorded.grace - (wallTime(needs_.clock) - state.updateFoundTime);
    if (timeLeft <= Seconds::zero()) {
        return {Kind::required};
    }
    return {Kind::requiredSoon, timeLeft};
}

void UpdateCheck::startDownload() {
    // The old file goes first, so a later read cannot pick up an earlier download.
    needs_.files.remove(versionFileName);
    needs_.player.gameVersion.currentlyDownLoading = true;
    // The listener holds only a weak reference to self_, which dies with this object, so a late
    // event finds nothing to call.
    needs_.downloader.download(
        {.address = needs_.versionFileAddress, .fileName = versionFileName, .timeOut = downloadTimeOut},
        [weak = std::weak_ptr(self_)](const platform::DownloadEvent& event) {
            if (const auto self = weak.lock()) {
                (*self)->onDownload(event);
            }
        });
}

void UpdateCheck::onDownload(const platform::DownloadEvent& event) {
    using Phase = platform::DownloadEvent::Phase;
    GameVersionState& state = needs_.player.gameVersion;
    if (event.phase == Phase::began) {
        needs_.log.line("Downloading the version file");
        return;
    }
    if (event.phase == Phase::error) {
        needs_.log.line("The version file could not be downloaded: {}", event.message);
        state.downloadFailed = true;
    } else {
        // Only a finished download counts as a check, even when it brings no usable entry. The
        // grace of a newly recorded version starts at this same moment.
        state.lastCheckTime = wallTime(needs_.clock);
        if (const std::optional<VersionEntry> newest = newestEntry(); newest && replacesRecorded(*newest)) {
            state.version = newest;
            state.updateFoundTime = state.lastCheckTime;
        }
        needs_.saveFile.savePlayerInfo(needs_.player);
    }
    state.currentlyDownLoading = false;
}

std::optional<VersionEntry> UpdateCheck::newestEntry() const {
    // A test table in the tuning takes the place of the downloaded file's content, though the
    // download still runs.
    if (const std::optional<VersionTable>& testFile = needs_.tuning.inputVars.testVersionFile) {
        return entryOf(*testFile);
    }
    return entryOf(decodeVersionFile(needs_.files.read(versionFileName).value_or("")));
}

bool UpdateCheck::replacesRecorded(const VersionEntry& newest) const {
    const VersionEntry recorded = needs_.player.gameVersion.version.value_or(builtIn());
    const auto decide = [&](bool take, std::string_view reason) {
        needs_.log.line("Version {} is {}: {}", newest.number, take ? "recorded" : "not recorded", reason);
        return take;
    };

    // Recording a known version again would reset its found time and so restart its grace.
    if (recorded.number == newest.number) {
        return decide(false, "it is known");
    }
    if (!newest.updateRequired) {
        return decide(true, "it is optional");
    }
    if (!recorded.updateRequired) {
        return decide(true, "it is required");
    }
    // The deadline of an update that the player has since installed must not hide a later one.
    const bool deadlineRuns = recorded.number > builtIn().number && recorded.grace != Seconds::zero();
    // Whole graces are compared, not the time left: against a recorded 5 days, 7 or 5 keeps the
    // record and 3 replaces it.
    if (deadlineRuns && newest.grace >= recorded.grace) {
        return decide(false, "the recorded deadline is sooner");
    }
    return decide(true, "its deadline replaces the recorded one");
}

}  // namespace model
