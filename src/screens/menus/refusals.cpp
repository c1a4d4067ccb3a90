/*
 * Answers a refused level entry, choosing the reaction by the reason. Low gear level and low
 * stamina run a lesson while their tutorial is pending and then pass to an offer from offers.cpp;
 * the other two reasons show a single popup. The pending flags are read here but ended in the
 * offers, when the player answers.
 */
#include "screens/menus/refusals.h"

#include "screens/menus/lessons.h"
#include "screens/menus/offers.h"

namespace menus {
namespace {

using namespace kit;
using enum PopupStyle;
using model::EntryRefusal;
using model::Tutorial;
using Lesson = std::vector<LessonStep>;

// Shortens the lesson tables below; without a fourth argument the popup has no decoration.
LessonPopup popup(std::string key, PopupStyle style, double titleSize, std::optional<Decoration> decoration = {}) {
    return {
        .popupToBuild = std::move(key), .style = style, .titleSize = titleSize, .decoration = std::move(decoration)};
}

Decoration alertMark() {
    return {{"inventory", "inventoryIconSmall", 4}, {0, 40}};
}

// Popups and arrows alternate, each arrow following the text that leads up to it. The last three
// popups carry pictures of the backpack, a dungeon type and the chests, and the offer continues
// with a key numbered 7.
Lesson lowGearLevelLesson(BoardList& levels) {
    // This arrow is given the list, as it points into a row; the next one is given none and
    // belongs to the screen.
    const LessonArrow atRequiredLevel{{.position = {-15, -468}, .rotation = -90, .arrowRotation = -180}, levels};
    const LessonArrow atPartyLevel{{.position = {-100, -15}, .rotation = 90, .arrowRotation = 180}};
    return {popup("lowGearLevel1", tutorial, 40, alertMark()),
            popup("lowGearLevel2", tutorialShort, 50),
            atRequiredLevel,
            popup("lowGearLevel3", tutorial, 50),
            atPartyLevel,
            popup("lowGearLevel4", tutorialTall, 50, Decoration{{"global", "backpack"}, {0, 53}, 0.7}),
            popup("lowGearLevel5", tutorialTall, 45, Decoration{{"dungeonMenu", "dungeonType_icon", 4}, {0, 40}}),
            popup("lowGearLevel6", tutorial, 45, Decoration{{"global", "chests", 2}, {0, 40}, 0.7})};
}

// Built like the gear lesson: one arrow in the list for the cost, one on the screen for the meter.
// The offer that follows uses the key lowStamina5.
Lesson lowStaminaLesson(BoardList& levels) {
    const LessonArrow atCost{{.position = {-15, -444}, .rotation = -90, .arrowRotation = -180}, levels};
    const LessonArrow atMeter{{.position = {100, -15}, .rotation = 90, .arrowRotation = 90}};
    return {popup("lowStamina1", tutorial, 45, alertMark()),
            popup("lowStamina2", tutorial, 50),
            atCost,
            popup("lowStamina3", tutorialShort, 50),
            atMeter,
            popup("lowStamina4", tutorialShort, 50)};
}

void showLowGearLevelRefusal(MenuScreen& screen, BoardList& levels) {
    const bool isFirstTime = screen.ui.playerInfo.tutorials.isPending(Tutorial::lowGearLevel);
    // An empty lesson leaves just the closing step, so a returning player gets the offer straight
    // away. Nothing is marked here, so a lesson broken off before the offer is answered starts
    // again.
    runLesson(screen, isFirstTime ? lowGearLevelLesson(levels) : Lesson(),
              [&screen] { showLowGearLevelOffer(screen); });
}

void showLowStaminaRefusal(MenuScreen& screen, BoardList& levels) {
    const bool isFirstTime = screen.ui.playerInfo.tutorials.isPending(Tutorial::lowStamina);
    runLesson(screen, isFirstTime ? lowStaminaLesson(levels) : Lesson(),
              [&screen] { showLowStaminaOffer(screen, LowStaminaLesson::endedByAnswer); });
}

}  // namespace

void showRefusal(MenuScreen& screen, BoardList& levels, EntryRefusal refusal) {
    screen.ui.log.line("{}", refusal == EntryRefusal::lastDungeon
                                 ? "Player has reached the last dungeon with monsters"
                                 : "Player has failed to meet the level entry requirements");
    // Each case must end in something that enables or leaves the screen. A new refusal without a
    // case would be logged and then do nothing.
    switch (refusal) {
        case EntryRefusal::lowGearLevel:
            return showLowGearLevelRefusal(screen, levels);
        case EntryRefusal::lowStamina:
            return showLowStaminaRefusal(screen, levels);
        case EntryRefusal::tooManyItems:
            return showTooManyItemsOffer(screen);
        case EntryRefusal::lastDungeon:
            // No offer follows, so the popup gets the enabler directly.
            return showLessonPopup(screen, popup("lastDungeon1", tutorial, 45), screen.enabler());
    }
}

}  // namespace menus
