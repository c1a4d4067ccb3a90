/*
 * Steps a clock forward and runs the jobs whose time has come. A job with a due time sits in a
 * queue keyed by that time and its serial number; the queue holds bare pointers, while the job
 * list owns the jobs. Cancelling or pausing takes a job out of the queue at once, but it stays in
 * the list until sweep(), so callbacks can end jobs while the list is being walked.
 */
#include "engine/scheduler.h"

#include <algorithm>

namespace engine {
namespace {

/// Thirty frames add up to a hair less than a second; what is due "now" shall not wait a frame for that.
constexpr Millis roundingSlack{1e-6};

}  // namespace

void Job::dueIn(Millis delay) {
    due_ = paused_ ? delay : scheduler_.now_ + delay;
    // A paused job only stores the delay; resume() passes it in again, and the queue entry is made
    // then.
    if (!paused_ && !spent_) {
        scheduler_.queue_.emplace(std::pair(*due_, serial_), this);
    }
}

void Job::unqueue() {
    // The key is rebuilt from `due_`, so this must run before `due_` or `paused_` changes.
    if (due_ && !paused_) {
        scheduler_.queue_.erase({*due_, serial_});
    }
}

void Job::cancel() {
    unqueue();
    due_.reset();
    spent_ = true;
}

void Job::pause() {
    if (!isRunning()) {
        return;
    }
    unqueue();
    if (due_) {
        // Measured while `paused_` is still false: due at 500 and paused at 300 leaves 200, and
        // resuming at 1000 makes it due at 1200.
        due_ = timeLeft();
    }
    paused_ = true;
}

void Job::resume() {
    if (!isPending() || !paused_) {
        return;
    }
    paused_ = false;
    if (due_) {
        dueIn(*due_);
    }
}

Millis Job::timeLeft() const {
    if (!due_ || !isPending()) {
        return 0ms;
    }
    return paused_ ? *due_ : std::max<Millis>(*due_ - scheduler_.now_, 0ms);
}

Task Scheduler::add(std::shared_ptr<Job> job, std::optional<Millis> delay) {
    job->serial_ = nextSerial_++;
    if (delay) {
        job->dueIn(*delay);
    }
    jobs_.push_back(job);
    return Task(job);
}

/// Jobs that are added meanwhile wait for the next round.
template <class Call>
void Scheduler::forEachRunning(Call call) {
    for (size_t index = 0, count = jobs_.size(); index < count; ++index) {
        if (Job& job = *jobs_[index]; job.isRunning()) {
            call(job);
        }
    }
}

void Scheduler::advance(Millis elapsed) {
    const Millis end = now_ + elapsed;
    while (!queue_.empty() && queue_.begin()->first.first <= end + roundingSlack) {
        Job& job = *queue_.begin()->second;
        // The clock stops at each due time, so what a job starts counts from there: advancing 100
        // ms from 0 runs a 30 ms repeating timer at 30, 60 and 90.
        now_ = std::max(now_, *job.due_);
        // Cleared before fire(), which may queue the job again.
        queue_.erase(queue_.begin());
        job.due_.reset();
        if (job.isPending()) {
            job.fire();
        }
    }
    now_ = std::max(now_, end);
    forEachRunning([](Job& job) { job.animate(); });
    forEachRunning([](Job& job) { job.frame(); });
}

bool Scheduler::dispatch(const KeyEvent& event) {
    for (size_t index = jobs_.size(); index-- > 0;) {
        if (Job& job = *jobs_[index]; job.isRunning() && job.key(event)) {
            return true;
        }
    }
    return false;
}

void Scheduler::dispatch(SystemEvent event) {
    forEachRunning([event](Job& job) { job.systemEvent(event); });
}

void Scheduler::cancelTransitions(const Node& node) {
    for (const auto& job : jobs_) {
        if (job->animated() == &node) {
            job->cancel();
        }
    }
}

void Scheduler::cancelAllTransitions() {
    for (const auto& job : jobs_) {
        if (job->animated()) {
            job->cancel();
        }
    }
}

void Scheduler::sweep() {
    // Freed only once the list is whole again: what their callbacks hold may end other jobs as it goes.
    std::vector<std::shared_ptr<Job>> finished;
    for (auto& job : jobs_) {
        if (!job->isPending()) {
            // Takes out a queue entry that may be left, before its pointer dangles.
            job->cancel();
            finished.push_back(std::move(job));
        }
    }
    std::erase(jobs_, nullptr);
}

size_t Scheduler::pendingCount() const {
    return std::ranges::count_if(jobs_, &Job::isPending);
}

}  // namespace engine
