#include "screens/title/title_screen.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "model/player_setup.h"
#include "screens/title/spark_layer.h"

namespace title {
namespace {

using engine::SceneEffect;
using platform::SystemOs;

constexpr engine::Millis leaveTime = 500ms;
constexpr double noticeTitleSize = 50;
/// Stand in the notices' texts for the file's name and for what was reset.
constexpr std::string_view fileNameMark = "{file}";
constexpr std::string_view resetMark = "{reset}";
/// Of the fields that were reset, the notice names this many, which is as many as fit above its OK.
constexpr std::size_t namedResets = 2;

/// The player's words for a field of the save.
std::string plainName(std::string_view key) {
    static const std::map<std::string_view, std::string_view> known{
        {"name", "name"},
        {"language", "language"},
        {"weaponTest", "debug"},
        {"gameVersion", "updates"},
        {"soundFxVolume", "sound"},
        {"musicVolume", "music"},
        {"canSendNotifications", "reminders"},
        {"purchases", "purchases"},
        {"starterPackOffered", "offers"},
        {"starterPackShows", "offers"},
        {"inventorySlotsBase", "slots"},
        {"inventorySlotsAdditional", "slots"},
        {"staminaBought", "stamina"},
        {"staminaReminderScheduled", "reminders"},
        {"staminaTimeStamp", "stamina"},
        {"dungeonCount", "hints"},
        {"lastDungeonEntered", "last level"},
        {"lastDungeonFailed", "last level"},
        {"tollTime", "missions"},
        {"normalDungeonTimes", "best times"},
        {"specialDungeonTimes", "best times"},
        {"tollDungeonTimes", "best times"},
        {"tutorials", "lessons"},
    };
    if (key.starts_with("hintTracker.")) {
        return "hints";
    }
    if (const auto entry = known.find(key); entry != known.end()) {
        return std::string(entry->second);
    }
    // A key of the save, such as "highestNormalDungeonCompleted", as words.
    std::string words;
    for (const char letter : key) {
        if (std::isupper(static_cast<unsigned char>(letter)) != 0) {
            words += ' ';
        }
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return words;
}

/// "Gold and stamina", or the first few and "more".
std::string listOfResets(const std::vector<std::string>& keys) {
    std::vector<std::string> names;
    for (const std::string& key : keys) {
        if (std::string name = plainName(key); std::ranges::find(names, name) == names.end()) {
            names.push_back(std::move(name));
        }
    }
    const bool more = names.size() > namedResets;
    names.resize(std::min(names.size(), namedResets));
    std::string list;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const bool last = index + 1 == names.size() && !more;
        list += (index == 0 ? "" : last ? " and " : ", ") + names[index];
    }
    if (more) {
        list += " and more";
    }
    list[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(list[0])));
    return list;
}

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
    repairs_ = std::move(player.repairs);
    mendedKeptAs_ = std::move(player.mendedKeptAs);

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
    } else if (repairs_) {
        showMendedNotice();
    } else {
        enterAsReturningPlayer();
    }
}

void TitleScreen::enterAsReturningPlayer() {
    gotoMainMenu(SceneEffect::crossFade);
    if (!ui.isDesktop()) {
        ui.logAnalytics(model::event::LogIn{version(), ui.playerInfo.gameSaveVersion});
    }
}

void TitleScreen::onGo() {
    ui.playerInfo.name = nameEntry_->takeName();
    ui.logAnalytics(model::event::NewPlayer{version(), ui.playerInfo.gameSaveVersion});
    // A party that has a name is the player's from now on, even if the game is closed before it saves again.
    ui.savePlayerInfo();
    gotoMainMenu(SceneEffect::fade);
}

void TitleScreen::showDataWipeNotice() {
    showNotice({.popupToBuild = "dataWipe1"}, [this] { showNameEntry(); });
}

void TitleScreen::showSetAsideNotice() {
    kit::PopupOptions notice{.popupToBuild = "saveSetAside1"};
    fillIn(notice, {{fileNameMark, *unreadableKeptAs_}});
    showNotice(std::move(notice), [this] { showNameEntry(); });
}

void TitleScreen::showMendedNotice() {
    const bool anyReset = !repairs_->reset.empty();
    kit::PopupOptions notice{.popupToBuild = anyReset ? "saveMended1" : "saveRecounted1"};
    fillIn(notice, {{fileNameMark, mendedKeptAs_.value_or(model::saveFileName)},
                    {resetMark, anyReset ? listOfResets(repairs_->reset) : ""}});
    showNotice(std::move(notice), [this] { enterAsReturningPlayer(); });
}

void TitleScreen::fillIn(kit::PopupOptions& notice, std::vector<std::pair<std::string_view, std::string>> marks) {
    notice.adjust = [marks = std::move(marks)](kit::PopupLayout& layout) {
        std::string text = layout.line2.text.value_or("");
        for (const auto& [mark, value] : marks) {
            if (const std::size_t at = text.find(mark); at != std::string::npos) {
                text.replace(at, mark.size(), value);
            }
        }
        layout.line2.text = std::move(text);
    };
}

void TitleScreen::showNotice(kit::PopupOptions notice, kit::Action then) {
    notice.style = kit::PopupStyle::tutorialShort;
    notice.titleSize = noticeTitleSize;
    notice.acceptFunction = std::move(then);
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
