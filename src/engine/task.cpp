/*
 * Forwards calls to a job held by weak pointer, so a handle never keeps its job alive; once the
 * job is freed, cancelling does nothing and the time left is zero.
 */
#include "engine/task.h"

#include "engine/scheduler.h"

namespace engine {

void Task::cancel() const {
    if (const auto job = job_.lock()) {
        job->cancel();
    }
}

Millis Task::pause() const {
    if (const auto job = job_.lock()) {
        job->pause();
    }
    return timeLeft();
}

void Task::resume() const {
    if (const auto job = job_.lock()) {
        job->resume();
    }
}

bool Task::isPending() const {
    const auto job = job_.lock();
    return job && job->isPending();
}

bool Task::isPaused() const {
    const auto job = job_.lock();
    // Cancelling leaves the paused flag set, hence the pending test.
    return job && job->isPending() && job->isPaused();
}

Millis Task::timeLeft() const {
    const auto job = job_.lock();
    return job ? job->timeLeft() : Millis{0};
}

}  // namespace engine
