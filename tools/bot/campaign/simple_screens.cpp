/*
 * Handles the screens where a move is just a matter of finding the right button. Each function
 * tries its candidates in order and stops at the first tap that succeeds, so one call makes at
 * most one move. Popups and tutorial arrows go before a screen's own buttons on the main menu and
 * when leaving.
 */
#include "bot/campaign/simple_screens.h"

#include "bot/play/prompts.h"
#include "drive/driver.h"

namespace bot {
namespace {

constexpr std::string_view partyName = "Clockwork Three";

/// Presses the first of the buttons that takes a touch.
bool pressFirstOf(Hands& hands, const Screen& screen, std::initializer_list<std::string_view> labels) {
    for (const std::string_view label : labels) {
        if (hands.tapIf(screen.button(label))) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool followPrompt(Hands& hands, const Screen& screen) {
    // The arrow is followed only while there is no BACK button, which is taken as the sign that a
    // tutorial holds the screen.
    return hands.tapIf(answerToPopup(screen)) || (!screen.button("BACK") && hands.tapIf(buttonUnderArrow(screen)));
}

bool playTitle(Hands& hands, const Screen& screen) {
    if (const Words* emptyField = screen.wordsStarting("name")) {
        // The tap comes first to give the field the keyboard; the name and the enter key follow.
        hands.tap(emptyField->box.centre());
        hands.driver().type(partyName);
        hands.driver().key(engine::Key::enter);
        hands.watch();
        return true;
    }
    return pressFirstOf(hands, screen, {"OK", "GO", "START"});
}

bool playMainMenu(Hands& hands, const Screen& screen, const Plan& plan) {
    return followPrompt(hands, screen) || pressFirstOf(hands, screen, {plan.hasNewLoot ? "BACKPACK" : "DUNGEON"});
}

bool playLootDrop(Hands& hands, const Screen& screen, Plan& plan) {
    // Set on every visit, before any button can lead away, so that playMainMenu heads for the
    // backpack next.
    plan.hasNewLoot = true;
    if (pressFirstOf(hands, screen, {"OK", "BACKPACK", "DUNGEON", "STORE"})) {
        return true;
    }
    // The first container, and at the end the backpack.
    const std::vector<Box> buttons = screen.buttons();
    // With several buttons and no known label, none is pressed.
    return buttons.size() == 1 && hands.tapIf(buttons.front().centre());
}

bool leave(Hands& hands, const Screen& screen) {
    return followPrompt(hands, screen) || pressFirstOf(hands, screen, {"MENU", "BACK"});
}

}  // namespace bot
