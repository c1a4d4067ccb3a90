/*
 * Builds the optional home and back buttons in the top corners and, on systems with a hardware
 * back key, ties that key to the same action as the back button. Both routes meet in goBack. One
 * enabled flag governs the buttons and the key, and a screen without a back target can let the key
 * ask to exit instead.
 */
#include "kit/top_menu_buttons.h"

#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/label.h"

namespace kit {
namespace {

constexpr int menuFrame = 1;
constexpr int backFrame = 2;
// Added to a button's frame to get its lit image: 1 goes with 3, and 2 with 4.
constexpr int litFrameOffset = 2;
constexpr double leftSide = -1;
constexpr double rightSide = 1;
constexpr double fontSize = 25;

bool hasHardwareBackKey(platform::SystemOs os) {
    return os == platform::SystemOs::android || os == platform::SystemOs::winPhone;
}

}  // namespace

TopMenuButtons::TopMenuButtons(Group& parent, GameUi& ui, TopMenuOptions options)
    : Group(parent), ui_(ui), options_(std::move(options)) {
    // The parameter has been moved from by now, so the stored copy is read from here on.
    if (options_.hasMenuButton) {
        backToMainMenuButton = addButton("backToMainMenuButton", menuFrame, rightSide,
                                         [this] { ui_.gotoScene(scenes::mainMenu, Change::topButtonsHome); });
    }
    if (options_.back) {
        previousMenuButton = addButton("previousMenuButton", backFrame, leftSide, [this] { goBack(); });
    }

    if (hasHardwareBackKey(ui.systemOs) && (options_.back || options_.backKeyExits)) {
        ui.log.line("---->Add 'key', onKeyEvent");
        keyHandler_ = scope().onKey([this](const engine::KeyEvent& event) { return onKeyEvent(event); });
    }
}

// The key handler stays registered while disabled and reads the flag itself.
void TopMenuButtons::setEnabled(bool enabled) {
    enabled_ = enabled;
    for (const Ref<PressButton>& button : buttons_) {
        button->setEnabled(enabled);
    }
}

void TopMenuButtons::removeKeyHandler() {
    if (keyHandler_.isPending()) {
        ui_.log.line("---->Remove 'key', onKeyEvent");
        keyHandler_.cancel();
    }
}

Ref<Group> TopMenuButtons::addButton(std::string_view textKey, int frame, double side, Action action) {
    Ref<Group> group = addGroup();
    const Ref<Image> off = buildImageObject(ui_, *group, {"menus", "menuButtons", frame}, {.scaled = true});
    const Ref<Image> on =
        buildImageObject(ui_, *group, {"menus", "menuButtons", frame + litFrameOffset}, {.scaled = true});
    textWithEffects(ui_, *group,
                    {.text = ui_.texts[textKey], .fontSize = ui_.nh(fontSize), .color = colors::whiteText});
    buttons_.push_back(makeButton(ui_, *group, {.action = std::move(action), .on = on, .off = off}));

    const Box& screen = ui_.screen.visibleArea;
    // Puts the button's outer edge on the screen's edge: with a width of 800 and a button of 200,
    // the right side lies (800 - 200) / 2 = 300 from the centre, and its edge at 400.
    group->setPosition({contentCentre.x + side * (screen.width() - off->width) / 2, screen.top + off->height / 2});
    return group;
}

void TopMenuButtons::goBack() {
    // Needs a back target; the button exists only with one, and onKeyEvent checks before calling.
    ui_.gotoScene(*options_.back, ui_.change(options_.backChange));
}

bool TopMenuButtons::onKeyEvent(const engine::KeyEvent& event) {
    const std::string_view target = options_.back ? options_.back->scene : "requestExit";
    // Acts on release only; the press and all other keys are returned as not handled.
    if (event.key != engine::Key::back || event.phase != engine::KeyPhase::up) {
        ui_.log.line("-->backButtonSceneToLoad = {} / hasBackButton = true", target);
        return false;
    }
    if (enabled_) {
        ui_.log.line("---->backButtonSceneToLoad = {}", target);
        if (options_.back) {
            goBack();
        } else {
            ui_.services.system.requestExit();
        }
    }
    // Reports the release as handled even while disabled, when nothing is done.
    return true;
}

Ref<TopMenuButtons> createTopMenuButtons(GameUi& ui, Group& parent, TopMenuOptions options) {
    return parent.add<TopMenuButtons>(ui, std::move(options));
}

}  // namespace kit
