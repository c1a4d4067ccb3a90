/*
 * Builds the six hub buttons and decides, once the screen has appeared, whether the player may use
 * them or is first led through a lesson. The constructor fills buttons_ in the order of entries()
 * and leaves the screen disabled. onDidShow() then asks chooseMainMenuStep() for one step, and
 * each step must either enable something or leave the screen. The lessons address buttons by their
 * index in buttons_, so that order is shared between the building code and the lesson code.
 */
#include "screens/menus/main_menu_screen.h"

#include "screens/menus/guidance.h"

namespace menus {

using namespace kit;

/// A button that a lesson leads to.
struct MainMenuScreen::Target {
    // Index into buttons_, and so the place of the button in entries().
    std::size_t button;
    Vec2 arrowPosition;
};

namespace {

constexpr double titleSize = 65;
// Applied on both sides of the centre line, so the columns stand 20 apart.
constexpr double halfColumnGap = 10;
// Upper edges of the buttons, not their centres. Their number also decides where the right column
// begins.
constexpr std::array<double, 3> rowTops{133, 272, 409};

constexpr double lessonTitleSize = 45;
constexpr double narrowPopupWidth = 220;
constexpr Vec2 rateUsPosition{0, 85};

struct Entry {
    const char* textKey;
    const char* icon;
    Destination destination;
};

/// The left column from the top, then the right one.
std::vector<Entry> entries() {
    // The order matters beyond layout: showDungeonLesson() relies on the dungeon entry being at 0
    // and showBackpackLesson() on the inventory entry being at 1.
    return {{"dungeon", "dungeonIcon", scenes::dungeonMenuA},
            {"inventory", "backpack", {scenes::backpack, {.fromMainMenu = true}}},
            {"social", "socialIcon", scenes::socialA},
            {"raiders", "raidersIcon", scenes::raidingPartyA},
            {"store", "storeIcon", scenes::storeA},
            {"settings", "settingsIcon", scenes::settingsMenuA}};
}

// The position is the button's centre. Index 4 is past the three rows, so it goes right of centre,
// and 4 % 3 = 1 picks the row at 272; a button 80 high then has its centre at y = 312.
Vec2 buttonPosition(std::size_t index, Vec2 size) {
    const double side = index < rowTops.size() ? -1 : 1;
    return {contentCentre.x + side * (size.x / 2 + halfColumnGap), rowTops[index % rowTops.size()] + size.y / 2};
}

}  // namespace

MainMenuScreen::MainMenuScreen(GameUi& context, const MainMenuParams& params)
    : MenuScreen(context,
                 {.title = context.texts["mainMenu"], .titleSize = titleSize, .topButtons = {.backKeyExits = true}}),
      forwardToBackpack_(params.forwardToBackpack) {
    const Vec2 size = ui.art.size({"menus", "mainButton"});
    for (const Entry& entry : entries()) {
        // The size of buttons_ before the push is the index of the new button, so the positions
        // run from 0 upwards without a separate counter.
        buttons_.push_back(buildMainMenuButton(ui, view(),
                                               {.icon = {"menus", entry.icon},
                                                .text = ui.texts[entry.textKey],
                                                .position = buttonPosition(buttons_.size(), size),
                                                .sceneToLoad = entry.destination}));
    }
    if (params.launchArgs.notification) {
        ui.notification.handle(*params.launchArgs.notification);
    }
    // Comes after the loop because setControlsEnabled() reaches the buttons already in buttons_.
    // The screen stays off until onDidShow() has chosen a step.
    disable();
}

void MainMenuScreen::setControlsEnabled(bool enabled) {
    for (const Ref<MainMenuButton>& button : buttons_) {
        button->setEnabled(enabled);
    }
}

void MainMenuScreen::onDidShow() {
    const Decoration recipe{imageOf(model::LootDrop::recipe), {0, 22}, 0.9};
    const Decoration fusion{{"inventory", "inventoryIconSmall", 5}, {0, 21}};

    // The none step is the one that enables the whole screen at once. The lessons switch on their
    // own target later, and the rating popup carries an enabler.
    switch (chooseMainMenuStep(ui.playerInfo, ui.tuning, forwardToBackpack_)) {
        case MainMenuStep::firstDungeon:
            return showDungeonLesson("dungeon1");
        case MainMenuStep::continueDungeon:
            return showDungeonLesson("dungeonContinue1");
        case MainMenuStep::backpackBasics:
            return showBackpackLesson("backpackContinue1", recipe);
        case MainMenuStep::backpackIntermediate:
            return showBackpackLesson("backpackContinue2", recipe);
        case MainMenuStep::forwardToBackpack:
            // Nothing is enabled here, so the buttons stay dead while the scene changes.
            return ui.gotoScene(scenes::backpack, Change::mainMenu);
        case MainMenuStep::backpackFusion:
            return showBackpackLesson("backpackContinue3", fusion);
        case MainMenuStep::rateUs:
            return showRateUsPopup();
        case MainMenuStep::none:
            return enable();
    }
}

void MainMenuScreen::showDungeonLesson(const std::string& popupKey) {
    showMainMenuLesson({.popupToBuild = popupKey}, {.button = 0, .arrowPosition = {120, 130}});
}

void MainMenuScreen::showBackpackLesson(const std::string& popupKey, const Decoration& decoration) {
    showMainMenuLesson({.popupToBuild = popupKey, .width = narrowPopupWidth, .decoration = decoration},
                       {.button = 1, .arrowPosition = {120, 280}});
}

// Takes the popup by value, to add the look that the lessons share before showing it.
void MainMenuScreen::showMainMenuLesson(LessonPopup popup, const Target& target) {
    popup.style = PopupStyle::tutorialShort;
    popup.titleSize = lessonTitleSize;
    // Runs after this function has returned, so the target is copied; the callers pass a
    // temporary. The buttons are set one by one because enable() would switch on all six.
    showLessonPopup(*this, popup, [this, target] {
        buildTutorialArrow(ui, view(), {.position = target.arrowPosition, .arrowRotation = 180});
        buttons_[target.button]->setEnabled(true);
        topButtons().setEnabled(true);
    });
}

void MainMenuScreen::showRateUsPopup() {
    // There is no accept button. The rating button added below takes its place, and closing by
    // either way is left to the popup, which holds the enabler.
    Popup& popup = *openPopup({.popupToBuild = "canYouRateUs1",
                               .style = PopupStyle::tutorialTall,
                               .titleSize = lessonTitleSize,
                               .width = narrowPopupWidth,
                               .accept = AcceptKind::none,
                               .hasCancelButton = true,
                               .enableButtons = enabler()});
    // Refers to the popup itself and not to a handle, so it can run only while the popup exists.
    // It closes the popup through the cancel path.
    const auto rate = [this, &popup] {
        ui.logAnalytics(model::event::Social::appStoreVisit);
        ui.openStorePage();
        popup.cancelPopUpNotice();
    };
    buildMainMenuButton(
        ui, *popup.notice,
        {.icon = {"menus", "rateUs"}, .text = ui.texts["rateUs"], .position = rateUsPosition, .acceptFunction = rate});

    // Asked once, whatever the answer.
    ui.playerInfo.tutorials.markDone(model::Tutorial::rateUsRequested);
    // Must follow markDone(), or the stored player would still be due for the question. Both
    // happen as the popup opens, without waiting for an answer.
    ui.savePlayerInfo();
    ui.gameOnline.unlockIfSignedIn(AchievementKey::trueFan);
}

}  // namespace menus
