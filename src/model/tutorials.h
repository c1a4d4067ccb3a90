// Which lessons, first encounters and hints the player has seen.
#pragma once

#include "model/common.h"

namespace model {

/// `inventoryInstructionArrow` is a setting rather than a lesson: the backpack's arrow is on while it is done.
enum class Tutorial {
    dungeon1,
    dungeon2,
    dungeon3,
    dungeon4,
    dungeon5,
    dungeon6,
    inventoryBasics1,
    inventoryBasics2,
    inventoryBasics3,
    inventoryBasics4,
    inventoryBasics5,
    inventoryBasics6,
    inventoryBasics6b,
    inventoryBasics7,
    inventoryBasics8,
    inventoryBasics9,
    inventoryIntermediate,
    inventoryIntermediate2,
    inventoryFusion1,
    inventoryFusion2,
    inventoryFusion3,
    tilePatternBasic,
    tilePatternRepeat,
    tilePatternLoop,
    showRaiderBasics,
    // Done from the start, so a new player has the arrow on.
    inventoryInstructionArrow,
    lowGearLevel,
    lowStamina,
    specialDungeonGuide,
    specialDungeonBasics,
    rateUsRequested,
    follower,
    swipe,
    touch,
    revive,
    gearLevelHint,
    // This flag and the four after it start as done for a new player, so none is due until
    // something marks it pending.
    staminaAgain,
    suggestSpecialDungeon,
    suggestSpendGold,
    speedUp,
    slowDown,
    anger,
    bomb,
    blind,
    damage,
    death,
    finger,
    ice,
    poison,
    push,
    rock,
    slime,
    speed,
    slow,
    randomize,
    knockout
};
// The names stand in the order of the enumerators, so adding, removing or moving an enumerator
// needs the same change here. The argument only selects the overload by its type; its value is not
// used.
constexpr auto enumeratorNames(Tutorial) {
    return base::names("dungeon1", "dungeon2", "dungeon3", "dungeon4", "dungeon5", "dungeon6", "inventoryBasics1",
                       "inventoryBasics2", "inventoryBasics3", "inventoryBasics4", "inventoryBasics5",
                       "inventoryBasics6", "inventoryBasics6b", "inventoryBasics7", "inventoryBasics8",
                       "inventoryBasics9", "inventoryIntermediate", "inventoryIntermediate2", "inventoryFusion1",
                       "inventoryFusion2", "inventoryFusion3", "tilePatternBasic", "tilePatternRepeat",
                       "tilePatternLoop", "showRaiderBasics", "inventoryInstructionArrow", "lowGearLevel", "lowStamina",
                       "specialDungeonGuide", "specialDungeonBasics", "rateUsRequested", "follower", "swipe", "touch",
                       "revive", "gearLevelHint", "staminaAgain", "suggestSpecialDungeon", "suggestSpendGold",
                       "speedUp", "slowDown", "anger", "bomb", "blind", "damage", "death", "finger", "ice", "poison",
                       "push", "rock", "slime", "speed", "slow", "randomize", "knockout");
}

// The four states exclude one another. An absent flag answers no to isPending, isInProgress and
// isDone alike, so "not done" is not the same as "pending".
enum class TutorialState {
    absent,      ///< Missing from an old save: neither pending nor done.
    pending,     ///< Saved as false.
    inProgress,  ///< Saved as "inProgress".
    done,        ///< Saved as true. For a hint it means that nothing is due.
};

// Holds one state for each flag and enforces no order between states: a flag may go from any state
// to any other, and back again. Callers decide when a lesson moves on.
class Tutorials {
public:
    /// The flags of a new player.
    Tutorials();

    [[nodiscard]] TutorialState state(Tutorial flag) const { return states_[flag]; }
    // False for a flag that an old save lacks, so a caller that wants to treat such a flag as new
    // has to test for absent as well.
    [[nodiscard]] bool isPending(Tutorial flag) const { return state(flag) == TutorialState::pending; }
    [[nodiscard]] bool isInProgress(Tutorial flag) const { return state(flag) == TutorialState::inProgress; }
    [[nodiscard]] bool isDone(Tutorial flag) const { return state(flag) == TutorialState::done; }

    // The mark methods all go through here. The old state is overwritten without a look at it, so
    // marking a finished lesson pending makes it due again.
    void set(Tutorial flag, TutorialState state) { states_[flag] = state; }
    void markPending(Tutorial flag) { set(flag, TutorialState::pending); }
    void markInProgress(Tutorial flag) { set(flag, TutorialState::inProgress); }
    void markDone(Tutorial flag) { set(flag, TutorialState::done); }

    // Compares the state of every flag; absent and pending count as different.
    bool operator==(const Tutorials&) const = default;

private:
    // Indexed by flag. The constructor gives every entry a state, so absent appears only when it
    // is set afterwards.
    EnumMap<Tutorial, TutorialState> states_;
};

}  // namespace model
