/*
 * Gives a new player's flags their start: all pending, then six marked done.
 */
#include "model/tutorials.h"

#include <algorithm>

namespace model {

Tutorials::Tutorials() {
    // The fill comes first, since it overwrites every entry.
    std::ranges::fill(states_, TutorialState::pending);
    for (const Tutorial flag :
         {Tutorial::inventoryInstructionArrow, Tutorial::staminaAgain, Tutorial::suggestSpecialDungeon,
          Tutorial::suggestSpendGold, Tutorial::speedUp, Tutorial::slowDown}) {
        markDone(flag);
    }
}

}  // namespace model
