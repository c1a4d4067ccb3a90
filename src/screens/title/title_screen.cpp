/*
 * Loads the player, shows the title and finds the right way from START to the main menu. willShow
 * loads first, since the texts, the version check and the buttons depend on the result. What
 * loading found out is kept in members until START is pressed; onStart then picks a notice, the
 * name entry or the menu. Notices carry their next step as an action, so each path ends in
 * gotoMainMenu. The version check and the popups switch the title's buttons through
 * setTitleButtonsEnabled, which keeps START off once it has been used.
 */
#include "screens/title/title_screen.h"

#include <algorithm>
#include <array>

#include "model/player_setup.h"
#include "model/save/save_changes.h"
#include "screens/title/spark_layer.h"

namespace title {
namespace {

using engine::SceneEffect;
using platform::SystemOs;

constexpr engine::Millis leaveTime = 500ms;
constexpr double noticeTitleSize = 50;
/// Every group of changes has to fit above the OK of the tall notice, at every window shape.
constexpr double changesTextSize = 19;
/// Stand in the notices' texts for the file's name and for what was changed.
constexpr std::string_view fileNameMark = "{file}";
constexpr std::string_view changesMark = "{changes}";

/// The text of each group of changes, in the order of `model::SaveChange`.
constexpr std::array<std::string_view, 15> changeTexts{
    "saveChangedName",  "saveChangedTimes",    "saveChangedDungeons", "saveChangedLessons", "saveChangedStats",
    "saveChangedGear",  "saveChangedBackpack", "saveChangedSlots",    "saveChangedStamina", "saveChangedMissions",
    "saveChangedHints", "saveChangedOffers",   "saveChangedSettings", "saveChangedUpdates", "saveChangedOther",
};

/// "the party's name, best times and lessons": every group, in the player's words.
std::string listOfChanges(const kit::Texts& texts, const std::vector<std::string>& changedKeys) {
    // An enumerator's value is the index into changeTexts, so a new group needs its text at the
    // same place in the array.
    const std::vector<model::SaveChange> groups = model::groupsOf(changedKeys);
    std::string list;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const bool last = index + 1 == groups.size();
        // Three groups read "a, b and c", two read "a and b", and one stands alone. No groups give
        // an empty text.
        list += (index == 0 ? "" : last ? " and " : ", ") + texts[changeTexts[static_cast<std::size_t>(groups[index])]];
    }
    return list;
}

}  // namespace

TitleScreen::TitleScreen(kit::GameUi& context, const kit::TitleScreenParams& params)
    : Screen(context), launchArgs_(params.launchArgs) {
    ui.analytics.initAnalytics(ui.systemOs, ui.services.settings.analyticsKeys, ui.tuning);
}

void TitleScreen::willShow() {
    // Has to run before the views are built: it sets the language, and the start button reads its
    // word when it is constructed.
    loadPlayer();
    ui.notification.startListener();

    art_ = view().add<TitleArt>(ui);
    // The sheet that takes touches lies in the view, while its sparks are drawn in a group of the
    // overlay. It is made before the start button, which needs it as the target for touches that
    // slide off.
    const engine::Ref<SparkLayer> sparkLayer = view().add<SparkLayer>(ui, *overlay().addGroup());
    if (ui.tuning.inputVars.drawDebugButtons) {
        debugPanel_ = view().add<DebugPanel>(ui);
    }
    startButton_ = view().add<StartButton>(
        ui,
        StartButton::Options{.onStart = [this] { onStart(); }, .onGo = [this] { onGo(); }, .altTarget = sparkLayer});

    // A new player is not held up by the check, and a desktop runs it only when the tuning asks
    // for it. Where it is skipped, START is usable from the outset.
    if (!isNewPlayer_ && (!ui.isDesktop() || ui.tuning.inputVars.testVersionFile)) {
        // Off before the check begins, because its answer decides whether they come on again.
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
    // The player goes to the shared state; the findings about the save stay here for onStart and
    // the notices.
    ui.playerInfo = std::move(player.playerInfo);
    isNewPlayer_ = player.isNewPlayer;
    oldSaveWiped_ = player.oldSaveWiped;
    unreadableKeptAs_ = std::move(player.unreadableKeptAs);
    repairs_ = std::move(player.repairs);
    mended_ = std::move(player.mended);

    // The services hear of the save as it was loaded, so that an old save's achievements come back.
    ui.gameOnline.init(!isNewPlayer_ || oldSaveWiped_, std::move(player.wipedTutorials));
    // The language is the loaded player's, so this has to follow the assignment of playerInfo.
    ui.localizeText(ui.playerInfo.language);
}

void TitleScreen::setTitleButtonsEnabled(bool enabled) {
    // A popup that closes after START was pressed also asks for the buttons to come on; started_
    // keeps START off even then.
    startButton_->setStartEnabled(enabled && !started_);
    if (debugPanel_) {
        debugPanel_->setEnabled(enabled);
    }
}

void TitleScreen::onStart() {
    started_ = true;
    // The order matters, since several findings can hold at once. A wipe goes before a file set
    // aside, and its notice names that file if there is one. Both come before the plain new
    // player, because they lead to the name entry themselves. Repairs are looked at only for a
    // returning player.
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
    // The name has to be in playerInfo before the save below, or the file would be written without
    // it.
    ui.playerInfo.name = nameEntry_->takeName();
    ui.logAnalytics(model::event::NewPlayer{version(), ui.playerInfo.gameSaveVersion});
    // A party that has a name is the player's from now on, even if the game is closed before it saves again.
    ui.savePlayerInfo();
    gotoMainMenu(SceneEffect::fade);
}

void TitleScreen::showDataWipeNotice() {
    kit::PopupOptions notice{.popupToBuild = "dataWipe1", .style = kit::PopupStyle::tutorialShort};
    // Names the kept copy if there is one, otherwise the usual save file.
    fillIn(notice, {{fileNameMark, unreadableKeptAs_.value_or(model::saveFileName)}});
    showNotice(std::move(notice), [this] { showNameEntry(); });
}

void TitleScreen::showSetAsideNotice() {
    kit::PopupOptions notice{.popupToBuild = "saveSetAside1", .style = kit::PopupStyle::tutorialShort};
    fillIn(notice, {{fileNameMark, *unreadableKeptAs_}});
    showNotice(std::move(notice), [this] { showNameEntry(); });
}

void TitleScreen::showMendedNotice() {
    // The text depends on whether the mended save took the old one's place; without a record in
    // mended_ it counts as not replaced.
    const bool replaced = mended_ && mended_->replaced;
    kit::PopupOptions notice{.popupToBuild = replaced ? "saveMended1" : "saveMendedUnsaved1"};
    fillIn(notice, {{fileNameMark, mended_ ? mended_->originalAt : std::string(model::saveFileName)},
                    {changesMark, listOfChanges(ui.texts, repairs_->changed)}});
    notice.style = kit::PopupStyle::tutorialTall;
    // fillIn has put its own function into adjust. It is taken out and called from the new one, so
    // that the text is filled in and the smaller size is set as well.
    const auto fill = std::move(notice.adjust);
    notice.adjust = [fill](kit::PopupLayout& layout) {
        fill(layout);
        layout.line2.fontSize = changesTextSize;
    };
    showNotice(std::move(notice), [this] { enterAsReturningPlayer(); });
}

// Replaces the notice's adjust function, so any other adjustment has to be wrapped around it
// afterwards. The marks are views of constants and outlive the call; the values are strings that
// the function owns.
void TitleScreen::fillIn(kit::PopupOptions& notice, std::vector<std::pair<std::string_view, std::string>> marks) {
    notice.adjust = [marks = std::move(marks)](kit::PopupLayout& layout) {
        std::string text = layout.line2.text.value_or("");
        for (const auto& [mark, value] : marks) {
            // Only the first occurrence of a mark is replaced, and a text without the mark stays
            // as it is. "in {file}." with the value "a.json" becomes "in a.json.".
            if (const std::size_t at = text.find(mark); at != std::string::npos) {
                text.replace(at, mark.size(), value);
            }
        }
        layout.line2.text = std::move(text);
    };
}

// Sets the title size, the accept action and both button hooks itself, over whatever the caller
// gave; the style and the adjust function are kept.
void TitleScreen::showNotice(kit::PopupOptions notice, kit::Action then) {
    notice.titleSize = noticeTitleSize;
    notice.acceptFunction = std::move(then);
    notice.disableButtons = [this] { setTitleButtonsEnabled(false); };
    notice.enableButtons = [this] { setTitleButtonsEnabled(true); };
    kit::buildTutorialPopup(ui, overlay(), std::move(notice));
}

void TitleScreen::showNameEntry() {
    nameEntry_ = view().add<NameEntry>(ui);
    if (ui.systemOs == SystemOs::win) {
        // Here the entry leads straight to the menu, without GO and so without the save and the
        // analytics event in onGo.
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
    // Windows reports the iPhone's number; every other system but the iPhone itself reports
    // Android's. A missing entry falls back to a default VersionEntry.
    const bool likeIPhone = ui.systemOs == SystemOs::iPhone || ui.systemOs == SystemOs::win;
    return (likeIPhone ? versions.iPhone : versions.android).value_or(model::VersionEntry{}).number;
}

}  // namespace title
