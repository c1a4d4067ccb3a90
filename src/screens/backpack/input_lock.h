// Keeps the screen's controls off for as long as any animation, popup or tutorial asks for it.
#pragma once

#include "screens/backpack/vocabulary.h"

namespace backpack {

/// Holds are counted and each releases only its own, so the screen comes back when the last of them ends.
class InputLock {
public:
    /// `setEnabled` switches the controls. The lock starts with one hold, that of the scene's arrival.
    InputLock(engine::Scheduler& scheduler, std::function<void(bool)> setEnabled)
        : scope_(scheduler), setEnabled_(std::move(setEnabled)) {}

    /// Also switches off a single control that a tutorial had switched on.
    void hold();
    void release();
    void holdFor(Millis time);

    /// Brings back a button that switched itself off as it fired. Does nothing under a hold.
    void enableButtons();

private:
    engine::Scope scope_;
    std::function<void(bool)> setEnabled_;
    int holds_ = 1;
};

}  // namespace backpack
