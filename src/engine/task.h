// The handle of a timer, a transition or a listener.
#pragma once

#include <memory>

#include "engine/millis.h"

namespace engine {

class Job;

/// Dropping a handle changes nothing, and every call on an unset or spent one is harmless.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    void cancel() const;
    /// Returns timeLeft().
    Millis pause() const;
    void resume() const;
    /// Neither finished nor cancelled; a paused task is still pending.
    bool isPending() const;
    bool isPaused() const;
    /// Until a timer next fires, or a transition next starts or ends; zero when spent.
    Millis timeLeft() const;

private:
    std::weak_ptr<Job> job_;
};

}  // namespace engine
