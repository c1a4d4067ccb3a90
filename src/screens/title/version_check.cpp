/*
 * Asks the update check for a status and turns the answer into a popup, or into enabled title
 * buttons. While the version file is still downloading, an hourglass is shown and a task looks
 * each frame whether the download has ended, then asks again. showVersionStatus is the one place
 * where both paths meet, and it takes down the hourglass before it acts. The answers differ mainly
 * in which action stands in the popup's enableButtons slot: the one that frees the title, or the
 * one that opens the store.
 */
#include "screens/title/version_check.h"

#include "base/text.h"
#include "kit/game_ui.h"

namespace title {
namespace {

using namespace kit;
using Kind = model::UpdateCheckStatus::Kind;

constexpr double narrowWidth = 160;
constexpr double narrowTitleSize = 35;
constexpr double updateWidth = 200;
constexpr double updateTitleSize = 36;

// Measures for the hourglass alone; the popups with an answer do not use them.
void layOutHourglass(PopupLayout& layout) {
    layout.background.height = 170;
    layout.foreground.height = 100;
    layout.foreground.y = -62;
    layout.line1.y = -47;
    layout.button.height = 100;
    layout.button.y = 58;
}

}  // namespace

std::string timeLeftText(model::Seconds timeLeft, const Texts& texts) {
    // Rounds down, so 36 hours read as 1 day and 49 hours as 2. Under a day the count is 0 and the
    // hours are tried.
    if (const auto days = std::chrono::floor<std::chrono::days>(timeLeft).count(); days > 0) {
        return fmt::format("{} {}", days, texts[days == 1 ? "day" : "days"]);
    }
    if (const auto hours = std::chrono::floor<std::chrono::hours>(timeLeft).count(); hours > 0) {
        return fmt::format("{} {}", hours, texts[hours == 1 ? "hour" : "hours"]);
    }
    // Also reached by a time of zero or below, since both counts have to be above 0.
    return texts["lessThanADay"];
}

VersionCheck::VersionCheck(GameUi& ui, Group& overlay, std::function<void(bool)> setTitleButtonsEnabled)
    : ui_(ui),
      overlay_(overlay),
      disableTitleButtons_(std::bind_front(setTitleButtonsEnabled, false)),
      enableTitleButtons_(std::bind_front(setTitleButtonsEnabled, true)),
      openStorePage_([&ui] { ui.openStorePage(); }) {}

void VersionCheck::runVersionCheck() {
    ui_.log.line("Update: Check Start");
    showVersionStatus(ui_.updateCheck.checkAppVersion());
    ui_.log.line("Update: Check End");
}

void VersionCheck::pollVersionDownload() {
    if (!ui_.playerInfo.gameVersion.currentlyDownLoading) {
        // The task is stopped before the status is shown, because another wait stores a new task
        // in poll_, and a later cancel would stop that one.
        poll_.cancel();
        showVersionStatus(ui_.updateCheck.checkAppVersion());
    }
}

void VersionCheck::showVersionStatus(const model::UpdateCheckStatus& status) {
    // Zero on the first call, when no hourglass has been up yet.
    const Millis closingTime = closeHourglass();
    switch (status.kind) {
        case Kind::wait:
            ui_.log.line("Update: Waiting for DownLoad");
            showHourglass();
            // Keeping the task in poll_ is what lets the poll end itself once the download is
            // over.
            poll_ = overlay_.scope().onFrame([this] { pollVersionDownload(); });
            break;
        case Kind::failed:
            ui_.log.line("Update: Failed");
            // The failure popup waits until the hourglass has gone; without an hourglass there is
            // nothing to wait for.
            if (closingTime > 0ms) {
                overlay_.scope().after(closingTime, [this] { showCheckFailed(); });
            } else {
                showCheckFailed();
            }
            break;
        case Kind::required:
            ui_.log.line("Update: Required");
            showUpdateRequired();
            break;
        case Kind::upToDate:
            ui_.log.line("Update: Not Required");
            // The one answer without a popup, so the buttons are switched on directly.
            enableTitleButtons_();
            break;
        case Kind::available:
            ui_.log.line("Update: Availible / Not Required");
            showUpdateAvailable();
            break;
        case Kind::requiredSoon:
            // Dividing by one hour gives a plain number: 5400 seconds are logged as 1.5.
            ui_.log.line("Update: Needed in {}hr ", base::numberText(status.timeLeft / 1.0h));
            showUpdateNeeded(status.timeLeft);
            break;
    }
}

Millis VersionCheck::closeHourglass() {
    if (!hourglass_) {
        return 0ms;
    }
    // Drops what is still scheduled on the notice before it is told to go.
    hourglass_->notice->scope().cancelAll();
    return hourglass_->cancelPopUpNotice();
}

void VersionCheck::showHourglass() {
    hourglass_ = buildTutorialPopup(ui_, overlay_,
                                    {.popupToBuild = "checkingVersion1",
                                     .style = PopupStyle::tutorialShort,
                                     .titleSize = narrowTitleSize,
                                     .width = narrowWidth,
                                     .adjust = layOutHourglass,
                                     .accept = AcceptKind::timer});
}

void VersionCheck::showCheckFailed() {
    showAnswer({.popupToBuild = "versionCheckFailed1",
                .titleSize = narrowTitleSize,
                .width = narrowWidth,
                .enableButtons = enableTitleButtons_});
}

void VersionCheck::showUpdateRequired() {
    // The store action takes the place of the one that enables the buttons, so closing this popup
    // does not free START.
    showAnswer({.popupToBuild = "updateRequired1",
                .titleSize = updateTitleSize,
                .width = updateWidth,
                .enableButtons = openStorePage_});
}

void VersionCheck::showUpdateAvailable() {
    // The accept button opens the store, and the title's buttons come back as well, since this
    // update is optional.
    showAnswer({.popupToBuild = "updateAvailable1",
                .titleSize = updateTitleSize,
                .width = updateWidth,
                .acceptFunction = openStorePage_,
                .hasCancelButton = true,
                .enableButtons = enableTitleButtons_});
}

void VersionCheck::showUpdateNeeded(model::Seconds timeLeft) {
    // Copied into the adjust function below, which puts it straight in front of the popup's own
    // text. No space is added, so that text has to begin with one.
    const std::string time = timeLeftText(timeLeft, ui_.texts);
    // Either button leads to the store; only CANCEL lets the player come back and play.
    showAnswer({.popupToBuild = "updateNeeded1",
                .adjust = [time](PopupLayout& layout) { layout.line2.text = time + layout.line2.text.value_or(""); },
                .hasCancelButton = true,
                .cancelFunction = enableTitleButtons_,
                .enableButtons = openStorePage_});
}

// The common part of all answers: the style and the hook that switches the title's buttons off are
// set here, over anything in the options.
void VersionCheck::showAnswer(PopupOptions options) {
    options.style = PopupStyle::tutorialShort;
    options.disableButtons = disableTitleButtons_;
    buildTutorialPopup(ui_, overlay_, std::move(options));
}

}  // namespace title
