/*
 * Lays out a card for each raider and, on the player's first visit, explains them in three popups.
 * The constructor leaves the screen disabled; onDidShow() enables it at once or hands that task to
 * the last popup of the lesson.
 */
#include "screens/menus/raiding_party_screen.h"

#include "screens/menus/lessons.h"
#include "screens/menus/raider_card.h"

namespace menus {
namespace {

using namespace kit;
using model::Tutorial;

constexpr double titleSize = 60;
constexpr double cardPitch = 110;

}  // namespace

RaidingPartyScreen::RaidingPartyScreen(GameUi& context)
    : MenuScreen(context, {.title = context.texts["raidingParty"],
                           .titleSize = context.nh(titleSize),
                           .topButtons = {.back = scenes::mainMenu}}) {
    disable();
    for (const model::Raider raider : base::allOf<model::Raider>) {
        buildRaiderCard(ui, view(), raider)
            ->setPosition(contentCentre + Vec2{cardPitch * (base::numberOf(raider) - 2), 0});
    }
}

void RaidingPartyScreen::onDidShow() {
    if (ui.playerInfo.tutorials.isPending(Tutorial::showRaiderBasics)) {
        showRaiderBasics();
    } else {
        enable();
    }
}

void RaidingPartyScreen::showRaiderBasics() {
    const auto showLastPopup = [this] {
        // Kept out of the list below because it alone carries the enabler; the screen must stay
        // off between the earlier popups.
        showLessonPopup(*this, {"showRaiderBasics3", PopupStyle::tutorialShort}, enabler());
        // Marked and saved as the third popup opens, so leaving before that point brings the whole
        // lesson back.
        ui.playerInfo.tutorials.markDone(Tutorial::showRaiderBasics);
        ui.savePlayerInfo();
    };
    runLesson(*this,
              {LessonPopup{"showRaiderBasics1", PopupStyle::tutorialTall},
               LessonPopup{"showRaiderBasics2", PopupStyle::tutorialShort}},
              showLastPopup);
}

}  // namespace menus
