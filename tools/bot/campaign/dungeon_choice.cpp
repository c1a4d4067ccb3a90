/*
 * Makes one move on the dungeon lists, trying the cases in a fixed order: a prompt, a locked
 * mission, the wrong kind of list, and last the topmost dungeon. The plan's needsGear decides
 * between the special and the normal list. A return of false means that no move was found and the
 * caller should let time pass.
 */
#include "bot/campaign/dungeon_choice.h"

#include <algorithm>

#include "bot/campaign/simple_screens.h"
#include "bot/campaign/status_bar.h"

namespace bot {
namespace {

/// Reads a countdown such as "00:03:58".
std::optional<std::chrono::seconds> countdown(const Screen& screen) {
    for (const Words& words : screen.words) {
        // "00:03:58" gives the parts 0, 3 and 58, so 238 seconds. The count is tested first, so
        // that text[2] is not read in words too short for a time.
        if (const std::vector<int> parts = numbersIn(words.text); parts.size() == 3 && words.text[2] == ':') {
            return std::chrono::hours(parts[0]) + std::chrono::minutes(parts[1]) + std::chrono::seconds(parts[2]);
        }
    }
    return std::nullopt;
}

int missionCost(const Screen& screen) {
    const auto found =
        std::ranges::find_if(screen.words, [](const Words& words) { return words.text.ends_with(" Stamina Needed"); });
    // Without such a line the cost is 0, and waitForStamina then asks for a meter of at least 1.
    return found == screen.words.end() ? 0 : numbersIn(found->text).at(0);
}

bool playLockedMission(Hands& hands, const Screen& screen) {
    if (const std::optional<Vec2> play = screen.button("Play Mission")) {
        // The button is tapped only if there was no need to wait; after a wait the next look
        // starts afresh.
        return waitForStamina(hands, screen, missionCost(screen)) || hands.tapIf(play);
    }
    if (const std::optional<std::chrono::seconds> left = countdown(screen); left && screen.button("Unlock All")) {
        hands.comeBackIn(*left);
        return true;
    }
    return false;
}

}  // namespace

bool playDungeonChoice(Hands& hands, const Screen& screen, const Plan& plan) {
    if (followPrompt(hands, screen)) {
        return true;
    }
    if (!screen.button("BACK")) {
        return false;
    }
    if (screen.says("Locked Missions")) {
        return playLockedMission(hands, screen);
    }
    // True when the list shown is not the kind wanted, whichever of the two that is.
    if (screen.says("Special Dungeons") != plan.needsGear) {
        const Picture* toggle = screen.picture("dungeonType_icon");
        return toggle && hands.tapIf(toggle->box.centre());
    }
    const std::vector<Picture> planks = screen.picturesNamed("woodPlank_color");
    // The test for an empty list must come first, as std::ranges::min has no result for an empty
    // range.
    return !planks.empty() &&
           hands.tapIf(std::ranges::min(planks, {}, [](const Picture& plank) { return plank.box.top; }).box.centre());
}

}  // namespace bot
