/*
 * Starts jobs on the scheduler for one owner and remembers their handles, so that they can be
 * cancelled together. The starting methods hand a job to Scheduler::add() and pass the resulting
 * Task through keep(), which cancels it at once if the scope is closed. The shared flag `alive_`
 * marks the scope's lifetime: guarded callbacks hold it weakly, so dropping it silences them.
 */
#include "engine/scope.h"

#include <algorithm>

#include "engine/scheduler.h"
#include "engine/transition_job.h"

namespace engine {
namespace {

class Timer : public Job {
public:
    Timer(Scheduler& scheduler, Millis period, std::function<void()> action, int times)
        : Job(scheduler), period_(period), action_(std::move(action)), timesLeft_(times) {}

private:
    void fire() override {
        // Settled first, so that the action finds its own task spent, or can pause or cancel the next round.
        if (timesLeft_ == forever || --timesLeft_ > 0) {
            // Counts from the clock that advance() has just moved to this due time, so a long
            // frame causes no drift.
            dueIn(period_);
        } else {
            cancel();
        }
        if (action_) {
            action_();
        }
    }

    Millis period_;
    std::function<void()> action_;
    // `forever` is tested before the decrement and so is never counted down. With 3, the first two
    // rounds leave 2 and 1 and queue the next; the third leaves 0 and cancels.
    int timesLeft_;
};

struct Handlers {
    std::function<void()> frame;
    std::function<bool(const KeyEvent&)> key;
    std::function<void(SystemEvent)> systemEvent;
};

class Listener : public Job {
public:
    Listener(Scheduler& scheduler, Handlers handlers) : Job(scheduler), handlers_(std::move(handlers)) {}

private:
    void frame() override {
        if (handlers_.frame) {
            handlers_.frame();
        }
    }
    bool key(const KeyEvent& event) override { return handlers_.key && handlers_.key(event); }
    void systemEvent(SystemEvent event) override {
        if (handlers_.systemEvent) {
            handlers_.systemEvent(event);
        }
    }

    Handlers handlers_;
};

Task listen(Scheduler& scheduler, Handlers handlers) {
    // Without a delay the job never enters the queue, and stays pending until it is cancelled.
    return scheduler.add(std::make_shared<Listener>(scheduler, std::move(handlers)));
}

Task animate(Scheduler& scheduler, const Ref<Node>& node, Transition options, TransitionJob::Direction direction) {
    if (!node) {
        return {};
    }
    // Read before `options` is moved into the job; a negative delay counts as none.
    const Millis delay = std::max<Millis>(options.delay, 0ms);
    return scheduler.add(std::make_shared<TransitionJob>(scheduler, *node, std::move(options), direction), delay);
}

}  // namespace

Scope::Scope(Scheduler& scheduler) : scheduler_(scheduler), alive_(std::make_shared<bool>()) {}

Scope::~Scope() {
    close();
}

Task Scope::after(Millis delay, std::function<void()> action) {
    return every(delay, std::move(action), 1);
}

Task Scope::every(Millis period, std::function<void()> action, int times) {
    // A timer looks at its count only when it falls due, so a count of zero would still run the
    // action once.
    if (times == 0) {
        return {};
    }
    // With no time between its steps, a chain of timers would never let the frame end.
    period = std::max<Millis>(1ms, period);
    return keep(scheduler_.add(std::make_shared<Timer>(scheduler_, period, std::move(action), times), period));
}

Task Scope::transition(const Ref<Node>& node, Transition options) {
    return keep(animate(scheduler_, node, std::move(options), TransitionJob::Direction::to));
}

Task Scope::transitionFrom(const Ref<Node>& node, Transition options) {
    return keep(animate(scheduler_, node, std::move(options), TransitionJob::Direction::from));
}

Task Scope::onFrame(std::function<void()> listener) {
    return keep(listen(scheduler_, {.frame = std::move(listener)}));
}

Task Scope::onKey(std::function<bool(const KeyEvent&)> listener) {
    return keep(listen(scheduler_, {.key = std::move(listener)}));
}

Task Scope::onSystemEvent(std::function<void(SystemEvent)> listener) {
    return keep(listen(scheduler_, {.systemEvent = std::move(listener)}));
}

Task Scope::keep(Task task) {
    // The job is already with the scheduler here; cancelled now, it never fires, and the next
    // sweep frees it.
    if (!alive_) {
        task.cancel();
        return task;
    }
    // Spent handles are cleared out only when the vector would have to grow. With room for 4 and 3
    // of them spent, one stays and the push needs no new memory.
    if (tasks_.size() == tasks_.capacity()) {
        std::erase_if(tasks_, [](const Task& kept) { return !kept.isPending(); });
    }
    tasks_.push_back(task);
    return task;
}

void Scope::cancelAll() {
    // A closed scope stays closed. Otherwise the old flag expires the earlier guards, and a fresh
    // one lets keep() accept tasks again.
    if (alive_) {
        close();
        alive_ = std::make_shared<bool>();
    }
}

void Scope::close() {
    for (const Task& task : tasks_) {
        task.cancel();
    }
    tasks_.clear();
    alive_.reset();
}

Millis Scope::now() const {
    return scheduler_.now();
}

}  // namespace engine
