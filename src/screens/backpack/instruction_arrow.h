// The idle hint: after a quiet second, an arrow on the control that the advisor recommends.
#pragma once

#include "screens/backpack/backpack_view.h"

namespace backpack {

class Guides;

class InstructionArrow {
public:
    InstructionArrow(BackpackView& view, Guides& guides) : view_(view), guides_(guides) {}

    /// Starts the quiet second anew, unless the player has switched the arrow off.
    void scheduleInstructionArrow();
    void removeInstructionArrow();

private:
    void runInstructionAdvisor();
    void pointInstructionArrow(const BackpackControl& control);
    void offerGuide();

    BackpackView& view_;
    Guides& guides_;
    Task timer_;
    Ref<Group> arrow_;
    /// A visit offers one guide at most.
    bool allSetShown_ = false;
};

}  // namespace backpack
