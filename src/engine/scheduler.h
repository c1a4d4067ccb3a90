// The engine's clock and its one queue of timers and transitions. Game code reaches it through Scope.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input.h"
#include "engine/task.h"

namespace engine {

class Node;
class Scheduler;

/// Something that runs later: at a due time, every frame, or on an event.
class Job : public std::enable_shared_from_this<Job> {
public:
    explicit Job(Scheduler& scheduler) : scheduler_(scheduler) {}
    virtual ~Job() = default;

    void cancel();
    void pause();
    void resume();
    virtual bool isPending() const { return !spent_; }
    bool isPaused() const { return paused_; }
    bool isRunning() const { return isPending() && !paused_; }
    Millis timeLeft() const;

    /// The object that a transition animates; null for every other job.
    virtual const Node* animated() const { return nullptr; }

protected:
    void dueIn(Millis delay);

private:
    friend class Scheduler;

    virtual void fire() {}
    virtual void animate() {}
    virtual void frame() {}
    virtual bool key(const KeyEvent&) { return false; }
    virtual void systemEvent(SystemEvent) {}
    void unqueue();

    Scheduler& scheduler_;
    std::uint64_t serial_ = 0;
    /// While paused, the time left instead.
    std::optional<Millis> due_;
    bool paused_ = false;
    bool spent_ = false;
};

class Scheduler {
public:
    Millis now() const { return now_; }

    /// Takes over a job, which first falls due after `delay` if one is given.
    Task add(std::shared_ptr<Job> job, std::optional<Millis> delay = {});

    /// Runs what falls due, in due-time order with ties in order of creation; then moves the running
    /// transitions; then calls the per-frame listeners.
    void advance(Millis elapsed);
    /// Whether a listener handled it.
    bool dispatch(const KeyEvent& event);
    void dispatch(SystemEvent event);

    void cancelTransitions(const Node& node);
    /// Every transition of every owner. Scene effects, scrolling and sprite sequences go on.
    void cancelAllTransitions();

    /// Frees finished jobs. Not to be called from inside one.
    void sweep();
    /// Timers, transitions and listeners that are pending.
    size_t pendingCount() const;

private:
    friend class Job;

    template <class Call>
    void forEachRunning(Call call);

    Millis now_{0};
    std::uint64_t nextSerial_ = 0;
    std::map<std::pair<Millis, std::uint64_t>, Job*> queue_;
    /// In order of creation. Freed before the queue, since freeing one job can cancel others.
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace engine
