#include "screens/title/title_screen.h"

#include "model/player_setup.h"
#include "screens/title/spark_layer.h"

namespace title {
namespace {

using engine::SceneEffect;
using platform::SystemOs;

constexpr engine::Millis leaveTime = 500ms;
constexpr double noticeTitleSize = 50;
/// Stands in the set-aside notice's text for the file's name.
constexpr std::string_view fileNameMark = "{file}";

}  // namespace

TitleScreen::TitleScreen(kit::GameUi& context, const kit::TitleScreenParams& params)
    : Screen(context), launchArgs_(params.launchArgs) {
    ui.analytics.initAnalytics(ui.systemOs, ui.services.settings.analyticsKeys, ui.tuning);
}

void TitleScreen::willShow() {
    loadPlayer();
    ui.notification.startListener();

    art_ = view().add<TitleArt>(ui);
    const engine::Ref<SparkLayer> sparkLayer = view().add<SparkLayer>(ui, *overlay().addGroup());
    if (ui.tuning.inputVars.drawDebugButtons) {
        debugPanel_ = view().add<DebugPanel>(ui);
    }
    startButton_ = view().add<StartButton>(
        ui,
        StartButton::Options{.onStart = [this] { onStart(); }, .onGo = [this] { onGo(); }, .altTarget = sparkLayer});

    if (!isNewPlayer_ && (!ui.isDesktop() || ui.tuning.inputVars.testVersionFile)) {
        setTitleButtonsEnabled(false);
        versionCheck_.emplace(ui, overlay(), [this](bool enabled) { setTitleButtonsEnabled(enabled); });
        versionCheck_->runVersionCheck();
    }
    showMemoryText();
}

void TitleScreen::didShow() {
    if (ui.systemOs == SystemOs::android) {
        ui.sound.pauseMusicWhileSuspended();
    }
    ui.sound.setVolume(ui.playerInfo);
    ui.sound.playMusic(kit::Music::introMusic);
    ui.removePreviousScene();
}

void TitleScreen::willHide() {
    art_->fadeLightOut();
}

void TitleScreen::loadPlayer() {
    const model::NewRecordOptions newRecord{
        .name = ui.services.settings.defaultPlayerName, .systemOs = ui.systemOs, .now = ui.now()};
    model::StartingPlayer player = model::loadOrBuildPlayer(ui.saveFile, newRecord, ui.catalogues, ui.tuning, ui.log);
    ui.playerInfo = std::move(player.playerInfo);
    isNewPlayer_ = player.isNewPlayer;
    oldSaveWiped_ = player.oldSaveWiped;
    unreadableKeptAs_ = std::move(player.unreadableKeptAs);

    // The services hear of the save as it was loaded, so that an old save's achievements come back.
    ui.gameOnline.init(!isNewPlayer_ || oldSaveWiped_, std::move(player.wipedTutorials));
    ui.localizeText(ui.playerInfo.language);
}

void TitleScreen::setTitleButtonsEnabled(bool enabled) {
    startButton_->setStartEnabled(enabled && !started_);
    if (debugPanel_) {
        debugPanel_->setEnabled(enabled);
    }
}

void TitleScreen::onStart() {
    started_ = true;
    if (oldSaveWiped_) {
        showDataWipeNotice();
    } else if (unreadableKeptAs_) {
        showSetAsideNotice();
    } else if (isNewPlayer_) {
        showNameEntry();
    } else {
        gotoMainMenu(SceneEffect::crossFade);
        if (!ui.isDesktop()) {
            ui.logAnalytics(model::event::LogIn{version(), ui.playerInfo.gameSaveVersion});
        }
    }
}

void TitleScreen::onGo() {
    ui.playerInfo.name = nameEntry_->takeName();
    ui.logAnalytics(model::event::NewPlayer{version(), ui.playerInfo.gameSaveVersion});
    gotoMainMenu(SceneEffect::fade);
}

void TitleScreen::showDataWipeNotice() {
    showNoticeBeforeNameEntry({.popupToBuild = "dataWipe1"});
}

void TitleScreen::showSetAsideNotice() {
    showNoticeBeforeNameEntry({.popupToBuild = "saveSetAside1", .adjust = [this](kit::PopupLayout& layout) {
                                   std::string text = layout.line2.text.value_or("");
                                   if (const std::size_t mark = text.find(fileNameMark); mark != std::string::npos) {
                                       text.replace(mark, fileNameMark.size(), *unreadableKeptAs_);
                                   }
                                   layout.line2.text = std::move(text);
                               }});
}

void TitleScreen::showNoticeBeforeNameEntry(kit::PopupOptions notice) {
    notice.style = kit::PopupStyle::tutorialShort;
    notice.titleSize = noticeTitleSize;
    notice.acceptFunction = [this] { showNameEntry(); };
    notice.disableButtons = [this] { setTitleButtonsEnabled(false); };
    notice.enableButtons = [this] { setTitleButtonsEnabled(true); };
    kit::buildTutorialPopup(ui, overlay(), std::move(notice));
}

void TitleScreen::showNameEntry() {
    nameEntry_ = view().add<NameEntry>(ui);
    if (ui.systemOs == SystemOs::win) {
        nameEntry_->playByItself([this] { gotoMainMenu(SceneEffect::fade); });
    } else {
        nameEntry_->askForName([this] { startButton_->turnIntoGo(); });
    }
}

void TitleScreen::gotoMainMenu(SceneEffect effect) {
    ui.gotoScene({kit::scenes::mainMenu, {.launchArgs = launchArgs_}}, {effect, leaveTime});
}

double TitleScreen::version() const {
    const model::VersionTable& versions = ui.tuning.inputVars.gameVersion;
    const bool likeIPhone = ui.systemOs == SystemOs::iPhone || ui.systemOs == SystemOs::win;
    return (likeIPhone ? versions.iPhone : versions.android).value_or(model::VersionEntry{}).number;
}

}  // namespace title
