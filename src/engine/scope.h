// The owner of timers, transitions, listeners and service callbacks: they all end when it does.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input.h"
#include "engine/node.h"
#include "engine/task.h"
#include "engine/transition.h"

namespace engine {

class Scheduler;

/// Make it a member of the object that its callbacks capture. Scenes and display objects come with one.
/// A callback may cancel itself, or cancel or destroy its scope.
class Scope {
public:
    explicit Scope(Scheduler& scheduler);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    /// Inside a timer or a completion, `delay` counts from that one's due time. The least delay is 1 ms.
    Task after(Millis delay, std::function<void()> action);
    /// The first call comes after one period.
    Task every(Millis period, std::function<void()> action, int times = forever);

    /// Animates to the given values. Ends with the object too; does nothing for an unset or removed one.
    Task transition(const Ref<Node>& node, Transition options);
    /// Jumps to the given values at once and animates back to the present ones.
    Task transitionFrom(const Ref<Node>& node, Transition options);

    /// Once a frame, after the timers and transitions, in order of creation.
    Task onFrame(std::function<void()> listener);
    /// The newest listener is asked first, until one returns true.
    Task onKey(std::function<bool(const KeyEvent&)> listener);
    Task onSystemEvent(std::function<void(SystemEvent)> listener);

    /// Wraps a callback for a service, so that an answer that comes after the scope's end is dropped.
    template <class Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr(alive_), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!alive.expired()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    /// Ends everything started or guarded so far. The scope can be used again.
    void cancelAll();
    /// Ends everything for good: whatever is started afterwards never runs.
    void close();

    /// Time since the engine started; it stands still while the app is suspended.
    Millis now() const;
    Scheduler& scheduler() const { return scheduler_; }

private:
    Task keep(Task task);

    Scheduler& scheduler_;
    std::vector<Task> tasks_;
    /// Null once closed.
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
