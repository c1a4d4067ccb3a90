/*
 * Fills a list with planks for two volumes, an optional arrow switch, a game services switch on
 * Android, and the credits button. The constructor builds all the rows, then slides them in
 * together. The rows change the player record in memory, and `onWillHide` saves it once for all of
 * them. The version label is added later, in `onWillShow`, where the status bar's name is also
 * told to make room for it.
 */
#include "screens/menus/settings_screen.h"

#include "base/text.h"
#include "screens/menus/board_rows.h"
#include "screens/menus/settings_rows.h"

namespace menus {
namespace {

using namespace kit;
using model::Tutorial;
using platform::SystemOs;

constexpr double titleSize = 60;
/// The arrow's head lies towards its tip, which points down to the left here: this brings it to the slot's middle.
constexpr Vec2 arrowIconOffset{8, -8};
/// The backpack's arrow may be switched off once this many dungeons are done.
constexpr int dungeonsBeforeArrowRow = 3;

constexpr Vec2 creditsPosition{-90, -1};
constexpr Vec2 creditsSize{135, 52};
/// From the lower right corner of the screen: the end of the status bar's name line, where a long name makes room
/// for it, unlike the end of the platinum line below it.
constexpr Vec2 versionOffset{-20, -96};

// Handed to the popup as its `adjust` step, to set the second line of the credits in a size and
// place of its own.
void layOutCredits(PopupLayout& layout) {
    layout.line2.fontSize = 25;
    layout.line2.align = engine::Align::center;
    layout.line2.y = 27;
}

// Each way through must end in `row.refresh()`, since the switch cannot be pressed again before
// that. Logging out refreshes at once; logging in waits for the service's answer.
void toggleLogin(GameUi& ui, SwitchRow& row) {
    platform::GameServices& services = ui.services.gameServices;
    if (services.isConnected()) {
        services.logout();
        row.refresh();
        return;
    }
    // The answer comes later and the callback holds a bare reference to the row, so it is bound to
    // the row's scope.
    services.login(row.scope().guard([&ui, &row](const std::optional<platform::ServiceError>& error) {
        ui.log.line("Game services login {}", error ? "failed" : "completed");
        // Runs after a failure too: the row then asks `isConnected` again, shows the state as it
        // is, and can be pressed for another try.
        row.refresh();
    }));
}

}  // namespace

SettingsScreen::SettingsScreen(GameUi& context)
    : MenuScreen(context, {.title = context.texts["settings"],
                           .titleSize = context.nh(titleSize),
                           .topButtons = {.back = scenes::mainMenu}}),
      list_(view().add<BoardList>(ui)) {
    addPlankRow().add<VolumeRow>(ui, ui.texts["soundEffectsVolume"], &model::PlayerInfo::soundFxVolume);
    addPlankRow().add<VolumeRow>(ui, ui.texts["musicVolume"], &model::PlayerInfo::musicVolume);
    // Looked at only while the screen is built. With 2 dungeons done the row is left out, with 3
    // it is there.
    if (ui.playerInfo.highestNormalDungeonCompleted >= dungeonsBeforeArrowRow) {
        addBackpackArrowRow();
    }
    if (ui.systemOs == SystemOs::android) {
        addGameServicesRow();
    }
    addCreditsRow();
    // Called once the last row is in, so that the optional rows take part in the slide as well.
    slideInRows(*list_, 0ms);
}

void SettingsScreen::onWillShow() {
    const model::VersionTable& versions = ui.tuning.inputVars.gameVersion;
    // Every system other than Android takes the iPhone entry.
    const auto& version = ui.systemOs == SystemOs::android ? versions.android : versions.iPhone;
    const Box& screen = ui.screen.visibleArea;
    const Ref<Label> versionText =
        textWithEffects(ui, view(),
                        {.text = "Ver " + base::numberText(version.value_or(model::VersionEntry{}).number),
                         .position = Vec2{screen.right, screen.bottom} + ui.screen.stretch(versionOffset),
                         .fontSize = 20,
                         .color = colors::greyDarkText,
                         .anchor = {1, 0.5},
                         .hasShadow = false});
    // Needs the finished label: its right end is fixed by the anchor, so its left edge depends on
    // how long the text came out.
    statusBar().keepNameLeftOf(versionText->contentBounds().left);
}

void SettingsScreen::onWillHide() {
    MenuScreen::onWillHide();
    // The one save for this screen. The sliders report while the finger moves, so saving there
    // would write the record many times over for a single drag.
    ui.savePlayerInfo();
}

// Relies on `credits_`, so it must not be called before `addCreditsRow` has run.
void SettingsScreen::setControlsEnabled(bool enabled) {
    list_->setEnabled(enabled);
    credits_->button->setEnabled(enabled);
}

Group& SettingsScreen::addPlankRow() {
    // The number of rows before the new one is its index: the first rests at place 0, the second
    // at place 1. A row that is left out therefore leaves no gap, and the order of the calls in
    // the constructor is the order on the screen.
    Group& row = *list_->addRow(restingY(ui, list_->rowCount(), rowPitch));
    list_->addPlank(row);
    return row;
}

void SettingsScreen::addBackpackArrowRow() {
    const auto isOn = [this] { return ui.playerInfo.tutorials.isDone(Tutorial::inventoryInstructionArrow); };
    // Takes its own copy of `isOn`, as both functions live on in the row after this method has
    // returned.
    const auto flip = [this, isOn](SwitchRow& row) {
        ui.playerInfo.tutorials.set(Tutorial::inventoryInstructionArrow,
                                    isOn() ? model::TutorialState::pending : model::TutorialState::done);
        // Must follow the change of the flag, because `refresh` reads it back through `isOn`.
        row.refresh();
    };
    // One title serves both states; only the icon, the value text, the knob and the lamp tell them
    // apart.
    const std::string title = ui.texts["showInstructionArrow"];
    addPlankRow().add<SwitchRow>(
        ui, SwitchRow::Options{.on = {.title = title,
                                      .icon = {"global", "arrow"},
                                      .iconScale = 1.2,
                                      .iconRotation = 225,
                                      .iconOffset = arrowIconOffset},
                               .off = {.title = title, .icon = imageOf(model::LootDrop::none), .iconScale = 0.9},
                               .isOn = isOn,
                               .onPress = flip});
}

void SettingsScreen::addGameServicesRow() {
    addPlankRow().add<SwitchRow>(
        ui, SwitchRow::Options{
                .on = {.title = ui.texts["gameServicesLogout"], .icon = {"menus", "webSite"}, .iconScale = 0.7},
                .off = {.title = ui.texts["gameServicesLogin"],
                        .icon = {"inventory", "inventoryIconSmall", 4},
                        .iconScale = 1.2},
                .isOn = [this] { return ui.services.gameServices.isConnected(); },
                .onPress = [this](SwitchRow& row) { toggleLogin(ui, row); }});
}

// Not a row class of its own: the lamp is put on by hand and stays green, since there is no state
// to show.
void SettingsScreen::addCreditsRow() {
    Group& row = addPlankRow();
    addLamp(ui, row, colors::difficultyIndicatorGreen);
    credits_ = buildOneWordButton(ui, row,
                                  {.text = ui.texts["credits"],
                                   .position = ui.screen.stretch(creditsPosition),
                                   .size = creditsSize,
                                   .color = Color::grey(0.4),
                                   .fontSize = 40,
                                   .action = [this] { showCredits(); }});
}

void SettingsScreen::showCredits() {
    const Ref<Popup> popup = openPopup({.popupToBuild = "credits1",
                                        .style = PopupStyle::tutorialTall,
                                        .titleSize = 50,
                                        .adjust = layOutCredits,
                                        .enableButtons = enabler()});
    // The sliders and switches stay on, and the veil lets touches through to those beside the popup; a touch on the
    // popup itself must not reach one hidden beneath it.
    popup->notice->onTouch = [](const engine::TouchEvent&) { return true; };
}

}  // namespace menus
