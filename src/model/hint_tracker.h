// The measures of play from which hints are chosen.
#pragma once

#include <vector>

#include "model/common.h"

namespace model {

enum class Hint { tries, swipeUp, targetMonster, reviveCharacter, gameSpeed, noStamina, lootValue, hintsOff };
constexpr auto enumeratorNames(Hint) {
    return base::names("tries", "swipeUp", "targetMonster", "reviveCharacter", "gameSpeed", "noStamina", "lootValue",
                       "hintsOff");
}

struct HintCounter {
    int count = 0;                ///< The measure of the last level; milliseconds for `gameSpeed`.
    int lastHint = 0;             ///< The `dungeonCount` at which the hint was last chosen.
    std::vector<int> lastCounts;  ///< Past counts, newest first. The length never changes.
    int revival = 0;              ///< `reviveCharacter` only: revivals in the last level.

    bool operator==(const HintCounter&) const = default;
};

using HintTracker = EnumMap<Hint, HintCounter>;

}  // namespace model
