// The title's side of the update check: an hourglass while the version file downloads, and a popup for the answer.
#pragma once

#include "kit/popup.h"
#include "kit/texts.h"
#include "model/update_check.h"

namespace title {

/// "2 days", "1 Hour", or the words for less than an hour. Parts of a unit are dropped.
[[nodiscard]] std::string timeLeftText(model::Seconds timeLeft, const kit::Texts& texts);

class VersionCheck {
public:
    /// The title's buttons are to be off when the check starts. They stay off if the player has to update.
    VersionCheck(kit::GameUi& ui, engine::Group& overlay, std::function<void(bool)> setTitleButtonsEnabled);

    void runVersionCheck();

private:
    void pollVersionDownload();
    void showVersionStatus(const model::UpdateCheckStatus& status);
    /// Returns how long it takes to go; zero when it was not up.
    engine::Millis closeHourglass();
    void showHourglass();
    void showCheckFailed();
    void showUpdateRequired();
    void showUpdateAvailable();
    void showUpdateNeeded(model::Seconds timeLeft);
    void showAnswer(kit::PopupOptions options);

    kit::GameUi& ui_;
    engine::Group& overlay_;
    kit::Action disableTitleButtons_;
    kit::Action enableTitleButtons_;
    kit::Action openStorePage_;
    engine::Ref<kit::Popup> hourglass_;
    engine::Task poll_;
};

}  // namespace title
