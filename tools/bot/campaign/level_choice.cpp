/*
 * Makes one move on the list of a dungeon's levels. The planks are read into rows sorted from top
 * to bottom, and a required gear level on the first row tells a normal dungeon from a special one.
 * Normal levels are taken in order, while special ones are chosen by weariness. Both paths write
 * to the plan, which the dungeon list and the handling of battle results read later.
 */
#include "bot/campaign/level_choice.h"

#include <algorithm>

#include "bot/campaign/simple_screens.h"
#include "bot/campaign/status_bar.h"

namespace bot {
namespace {

/// A row can be read whole while its centre lies in here.
constexpr Box readableArea{0, 150, 384, 530};
constexpr double scrollDistance = -200;

struct LevelRow {
    Vec2 centre;
    std::string name;
    int staminaCost = 0;
    /// Normal levels only.
    std::optional<int> gearLevelRequired;
    bool isWon = false;
};

std::vector<LevelRow> readRows(const Screen& screen) {
    std::vector<LevelRow> rows;
    for (const Picture& plank : screen.picturesNamed("woodPlank_color", readableArea)) {
        const Box& box = plank.box;
        // The name is sought only in the left half of the plank, the other figures on the whole of
        // it.
        const Words* name = screen.wordsStarting("", {box.left, box.top, box.centre().x, box.bottom});
        const auto shows = [&](std::string_view status) { return screen.wordsStarting(status, box) != nullptr; };
        rows.push_back({.centre = box.centre(),
                        .name = name ? name->text : "",
                        .staminaCost = screen.numberAfter("Stamina Cost", box).value_or(0),
                        .gearLevelRequired = screen.numberAfter("Rec. Gear LVL", box),
                        .isWon = shows("Above Par") || shows("On Par") || shows("Below Par")});
    }
    // The search for the first level not won and the scroll from the last row both rely on this
    // order.
    std::ranges::sort(rows, {}, [](const LevelRow& row) { return row.centre.y; });
    return rows;
}

bool enter(Hands& hands, const Screen& screen, const LevelRow& row) {
    return waitForStamina(hands, screen, row.staminaCost) || hands.tapIf(row.centre);
}

bool playNormalDungeon(Hands& hands, const Screen& screen, const std::vector<LevelRow>& rows, Plan& plan) {
    const auto next = std::ranges::find(rows, false, &LevelRow::isWon);
    if (next == rows.end()) {
        // Every row in view is won, so the list is dragged up by 200 to bring later levels into
        // view. playLevelChoice has made sure that there is a last row.
        hands.scroll(rows.back().centre, scrollDistance);
        return true;
    }
    // A party at 12 facing a level that asks for 15 needs gear. A party level that cannot be read
    // is an empty optional, less than any number, and so falls short as well. A need already noted
    // after defeats is kept.
    plan.needsGear = plan.needsGear || partyGearLevel(screen) < next->gearLevelRequired;
    return plan.needsGear ? leave(hands, screen) : enter(hands, screen, *next);
}

bool playSpecialDungeon(Hands& hands, const Screen& screen, const std::vector<LevelRow>& rows, Plan& plan) {
    // A name not met before enters the map with 0, so untried levels come first; among equals the
    // topmost wins. With weariness 3, 1 and 0 the third row is chosen.
    const LevelRow chosen = std::ranges::min(rows, {}, [&](const LevelRow& row) { return plan.weariness[row.name]; });
    // A name here is how Campaign::learnFrom later knows that the battle was a special one.
    plan.specialLevel = chosen.name;
    return enter(hands, screen, chosen);
}

}  // namespace

bool playLevelChoice(Hands& hands, const Screen& screen, Plan& plan) {
    if (followPrompt(hands, screen)) {
        return true;
    }
    const std::vector<LevelRow> rows = readRows(screen);
    if (rows.empty() || !screen.button("BACK")) {
        return false;
    }
    return rows.front().gearLevelRequired ? playNormalDungeon(hands, screen, rows, plan)
                                          : playSpecialDungeon(hands, screen, rows, plan);
}

}  // namespace bot
