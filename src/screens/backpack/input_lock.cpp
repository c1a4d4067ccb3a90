/*
 * Counts overlapping holds, switching the controls off at each new one and on again only once none
 * is left.
 */
#include "screens/backpack/input_lock.h"

namespace backpack {

void InputLock::hold() {
    ++holds_;
    setEnabled_(false);
}

void InputLock::release() {
    --holds_;
    enableButtons();
}

void InputLock::holdFor(Millis time) {
    hold();
    scope_.after(time, [this] { release(); });
}

void InputLock::enableButtons() {
    if (holds_ == 0) {
        setEnabled_(true);
    }
}

}  // namespace backpack
