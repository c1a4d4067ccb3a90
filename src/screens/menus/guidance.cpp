/*
 * Turns the player's record and the tuning into one answer for each menu question: which step the
 * main menu takes, which row is pointed at, and whether the backpack is worth a visit. Each
 * function reads its arguments and changes nothing, so the answers stay the same until a tutorial
 * flag, the progress or the inventory changes elsewhere.
 */
#include "screens/menus/guidance.h"

#include <algorithm>

#include "model/gear_advice.h"

namespace menus {
namespace {

using namespace model;

/// Stored units. A player who has just run dry is in no mood to be asked.
constexpr int staminaForRateUs = 200;

// Turns a row past the end of the list into no row, so that no screen is locked on something it
// doesn't show: row 1 of a list with one row gives nothing.
std::optional<std::size_t> rowIfPresent(std::size_t row, std::size_t rowCount) {
    return row < rowCount ? std::optional(row) : std::nullopt;
}

bool isInFirstDungeon(const Tutorials& tutorials) {
    return tutorials.isPending(Tutorial::dungeon1) || tutorials.isPending(Tutorial::dungeon6);
}

}  // namespace

// The order of the tests is the priority, and the first match wins. With both dungeon1 and
// inventoryBasics1 pending, the result is firstDungeon.
MainMenuStep chooseMainMenuStep(const PlayerInfo& player, const Tuning& tuning, bool forwardToBackpack) {
    const Tutorials& tutorials = player.tutorials;
    const int nextDungeon = player.nextNormalDungeon();

    if (tutorials.isPending(Tutorial::dungeon1)) {
        return MainMenuStep::firstDungeon;
    }
    if (tutorials.isPending(Tutorial::dungeon2) || tutorials.isPending(Tutorial::dungeon6)) {
        return MainMenuStep::continueDungeon;
    }
    if (tutorials.isPending(Tutorial::inventoryBasics1)) {
        return MainMenuStep::backpackBasics;
    }
    // A pending lesson whose dungeon has not been reached falls through, so it doesn't hold up the
    // steps below.
    if (tutorials.isPending(Tutorial::inventoryIntermediate) &&
        nextDungeon >= tuning.inputVars.showSecondInventoryTutorial) {
        return MainMenuStep::backpackIntermediate;
    }
    if (forwardToBackpack) {
        return MainMenuStep::forwardToBackpack;
    }
    if (tutorials.isPending(Tutorial::inventoryFusion1) && findLowestWeapon(player) &&
        nextDungeon >= tuning.inputVars.itemFusionAvailible) {
        return MainMenuStep::backpackFusion;
    }
    if (tutorials.isPending(Tutorial::rateUsRequested) &&
        player.highestNormalDungeonCompleted >= tuning.levelVars.rateUsShows && player.stamina >= staminaForRateUs) {
        return MainMenuStep::rateUs;
    }
    return MainMenuStep::none;
}

bool isFirstPlay(const Tutorials& tutorials) {
    constexpr std::array steps{Tutorial::dungeon1, Tutorial::dungeon2, Tutorial::dungeon3, Tutorial::dungeon4};
    return std::ranges::any_of(steps, [&](Tutorial step) { return tutorials.isPending(step); });
}

// Row 0 while dungeon1 or dungeon6 is pending, then row 1 until inventoryBasics1 is done. With
// dungeon6 alone pending there is no row, since isFirstPlay looks at dungeon1 to dungeon4 only.
std::optional<std::size_t> guidedDungeonRow(const Tutorials& tutorials, std::size_t rowCount) {
    if (!isFirstPlay(tutorials)) {
        return std::nullopt;
    }
    if (isInFirstDungeon(tutorials)) {
        return rowIfPresent(0, rowCount);
    }
    return tutorials.isPending(Tutorial::inventoryBasics1) ? rowIfPresent(1, rowCount) : std::nullopt;
}

std::optional<std::size_t> guidedLevelRow(const Tutorials& tutorials, std::size_t rowCount) {
    if (!isInFirstDungeon(tutorials)) {
        return std::nullopt;
    }
    // The level that is played while each of these is the first still pending.
    for (std::size_t row = 0;
         const Tutorial step : {Tutorial::dungeon1, Tutorial::dungeon2, Tutorial::inventoryBasics1}) {
        if (tutorials.isPending(step)) {
            return rowIfPresent(row, rowCount);
        }
        ++row;
    }
    return std::nullopt;
}

bool canGainGearLevelInBackpack(const PlayerInfo& player, const Tuning& tuning) {
    // The level indexes ingredientsNeeded, so progress outside the gear levels is pulled to the
    // nearest one: -1 reads entry 0.
    const int level = std::clamp(player.highestNormalDungeonCompleted, 0, maxGearLevel);
    const bool couldCraftARecipe = !player.inventory.recipes.empty() &&
                                   countAllIngretients(player.inventory) > tuning.craftingVars.ingredientsNeeded[level];
    return couldCraftARecipe || doesPlayerHaveBetterCraftableItem(player) || doesPlayerHaveBetterCraftedItem(player);
}

}  // namespace menus
