// The first screen of every run: it loads or builds the player, and START leads on to the main menu.
#pragma once

#include "kit/screen.h"
#include "screens/title/debug_panel.h"
#include "screens/title/name_entry.h"
#include "screens/title/start_button.h"
#include "screens/title/title_art.h"
#include "screens/title/version_check.h"

namespace title {

class TitleScreen : public kit::Screen {
public:
    TitleScreen(kit::GameUi& context, const kit::TitleScreenParams& params);

    void willShow() override;
    void didShow() override;
    void willHide() override;

private:
    void loadPlayer();
    void setTitleButtonsEnabled(bool enabled);
    void onStart();
    void onGo();
    void showDataWipeNotice();
    /// Says where the save that could not be read is kept.
    void showSetAsideNotice();
    /// Says what was put right in the save, and where the save is kept as it was.
    void showMendedNotice();
    /// `notice` leads on to `then`.
    void showNotice(kit::PopupOptions notice, kit::Action then);
    /// Writes `marks` into the notice's text.
    void fillIn(kit::PopupOptions& notice, std::vector<std::pair<std::string_view, std::string>> marks);
    void enterAsReturningPlayer();
    void showNameEntry();
    void gotoMainMenu(engine::SceneEffect effect);
    /// The built-in version number, as analytics reports it.
    double version() const;

    platform::LaunchArgs launchArgs_;
    bool isNewPlayer_ = false;
    bool oldSaveWiped_ = false;
    /// The name of a save that could not be read, which a new player replaces.
    std::optional<std::string> unreadableKeptAs_;
    /// What was put right in the loaded save, and where that save is kept as it was.
    std::optional<model::SaveRepairs> repairs_;
    std::optional<model::KeptOriginal> mended_;
    /// START stays off for good from then on.
    bool started_ = false;

    engine::Ref<TitleArt> art_;
    /// Unset unless the tuning asks for debug buttons.
    engine::Ref<DebugPanel> debugPanel_;
    engine::Ref<StartButton> startButton_;
    engine::Ref<NameEntry> nameEntry_;
    std::optional<VersionCheck> versionCheck_;
};

}  // namespace title
