// Plays a tutorial's script on the live screen, with only the control under the arrow switched on.
#pragma once

#include "screens/backpack/backpack_view.h"
#include "screens/backpack/tutorial_step.h"

namespace backpack {

class TutorialRunner {
public:
    explicit TutorialRunner(BackpackView& view) : view_(view) {}

    /// Takes a hold on the lock, which is `onEnd`'s to release.
    void run(TutorialScript script, Action onEnd);
    [[nodiscard]] bool isRunning() const { return current_ < script_.size(); }

    /// Goes on if the script is waiting for the control under the arrow to have done its work.
    void advance();

private:
    void scheduleStep();
    void showTutorialStep();
    void finishStep();
    void nextStep();
    void pointAt(const Pointer& pointer, Group& parent);
    /// Returns the group that holds the button and goes when it is tapped.
    Ref<Group> showNextOverlay();
    void setFlag(Flagged moment, model::TutorialState state = model::TutorialState::done);
    [[nodiscard]] const TutorialStep& step() const { return script_[current_]; }

    BackpackView& view_;
    TutorialScript script_;
    std::size_t current_ = 0;
    Action onEnd_;
    bool waitingForControl_ = false;
    Ref<Group> tutorialArrow_;
};

}  // namespace backpack
