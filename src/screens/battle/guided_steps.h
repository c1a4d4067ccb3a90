// The steps of a lesson in which the player has to do one thing on the live battle.
#pragma once

#include <functional>

#include "screens/battle/board_controller.h"

namespace battle {

class GuidedSteps {
public:
    GuidedSteps(const Context& context, const Views& views, BoardController& board);

    /// Waits for the board to hold a valid group, and marks one of its tiles.
    void findGroupToAttack(std::function<void()> onFound);
    /// Points at the marked tile until it is gone.
    void awaitAttack(std::function<void()> onDone);
    /// The rows stand still until the player swipes.
    void awaitSwipe();
    /// The whole board stands still until the player taps a monster.
    void awaitTarget();
    /// Points at a fallen raider, if there is one.
    void pointAtFallenRaider();

    /// Drops whatever is still waiting.
    void abandon();

private:
    /// A step that restrains the board from the moment it is uncovered until the player has done as shown.
    struct Drill {
        BoardController::Restraint restraint;
        std::function<void()> showGuide;
        std::function<bool()> isDone;
        model::Tutorial flag;
    };

    void run(const Drill& drill);
    /// Runs `action` in the first frame in which `condition` holds.
    void when(std::function<bool()> condition, std::function<void()> action);
    void showFingerPrint();
    void pointAtMonster();

    const Context& context_;
    const Views& views_;
    BoardController& board_;
    /// Holds the finger print or the arrow at a monster, and owns the steps' timers.
    Ref<Group> guide_;
    Ref<Group> tileArrow_;
};

}  // namespace battle
