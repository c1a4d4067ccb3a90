/*
 * Turns a menu screen's controls on and off through one function, setEnabled(), which the tutorial
 * lock narrows to a single guided control. Popups, row slides and hiding all go through it, so
 * code that calls enable() need not know whether a tutorial is running.
 */
#include "screens/menus/menu_screen.h"

#include "engine/scheduler.h"

namespace menus {
namespace {

using namespace kit;

constexpr double firstRowY = 60;
/// The arrow points up at the row from its lower edge.
constexpr double guideArrowRise = 20;

}  // namespace

// With a pitch of 100, row 2 rests at nh(60 + 200).
double restingY(const GameUi& ui, std::size_t index, double pitch) {
    return ui.nh(firstRowY + pitch * static_cast<double>(index));
}

Action MenuScreen::enabler() {
    return [this] { enable(); };
}

void MenuScreen::setEnabled(bool enabled) {
    if (!tutorialLock_) {
        topButtons().setEnabled(enabled);
        setControlsEnabled(enabled);
    } else if (guided_) {
        guided_->setEnabled(enabled);
    }
}

void MenuScreen::setTutorialLock() {
    // Must come before the flag is set; afterwards disable() would reach just the guided control
    // and leave the others working.
    disable();
    tutorialLock_ = true;
}

void MenuScreen::releaseTutorialLock() {
    tutorialLock_ = false;
    guided_ = {};
}

void MenuScreen::guideTo(const Ref<PressButton>& control) {
    // Switches off the previous guided control while guided_ still names it.
    disable();
    guided_ = control;
    enable();
}

void MenuScreen::guideToRow(const BoardList& list, std::size_t index) {
    Group& row = list.row(index);
    buildTutorialArrow(ui, row,
                       {.position = {0, ui.nh(firstRowY) - guideArrowRise}, .rotation = 180, .arrowRotation = 180});
    // The arrow is a child of the row, so raising the row keeps neighbouring rows from covering
    // it.
    row.toFront();
    guideTo(list.rowButton(index));
}

Ref<Popup> MenuScreen::openPopup(PopupOptions options) {
    // Replaces whatever disableButtons the caller has put into the options.
    options.disableButtons = [this] { disable(); };
    return buildTutorialPopup(ui, overlay(), std::move(options));
}

void MenuScreen::onWillHide() {
    ui.scheduler.cancelAllTransitions();
    disable();
}

void MenuScreen::slideInRows(BoardList& list, Millis scrollTime, Action onArrived) {
    disable();
    list.isVisible = true;
    list.slideInRows(slideLeadIn, [this, onArrived = std::move(onArrived)] {
        // Since this runs before enable(), it may set the tutorial lock and so keep the rest of
        // the screen off.
        if (onArrived) {
            onArrived();
        }
        enable();
    });
    ui.sound.crank(slideLeadIn + list.crankTime());
    list.scrollTo(0, scrollTime);
}

}  // namespace menus
