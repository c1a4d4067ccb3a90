// How a stand-in for one of the phone's services answers: later, never, or with an error.
#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "platform/clock.h"

namespace host {

struct Behaviour {
    std::chrono::milliseconds delay{200};
    /// Takes requests and never answers.
    bool silent = false;
    /// Answers every request with an error.
    bool failing = false;
};

class AnswerQueue {
public:
    explicit AnswerQueue(const platform::Clock& clock) : clock_(clock) {}

    void post(const Behaviour& behaviour, std::function<void()> answer) {
        if (!behaviour.silent) {
            answers_.emplace(clock_.sinceStart() + behaviour.delay, std::move(answer));
        }
    }

    /// Gives the answers that are due, in order. Those that they post in turn wait for the next call.
    void poll() {
        Answers due;
        while (!answers_.empty() && answers_.begin()->first <= clock_.sinceStart()) {
            due.insert(answers_.extract(answers_.begin()));
        }
        for (const auto& [time, answer] : due) {
            answer();
        }
    }

private:
    using Answers = std::multimap<std::chrono::milliseconds, std::function<void()>>;

    const platform::Clock& clock_;
    Answers answers_;
};

}  // namespace host
