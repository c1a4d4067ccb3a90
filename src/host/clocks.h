// The machine's clock, and one that moves only when told to.
#pragma once

#include <optional>

#include "platform/clock.h"

namespace host {

class SystemClock final : public platform::Clock {
public:
    [[nodiscard]] std::int64_t now() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
    }

    [[nodiscard]] std::chrono::milliseconds sinceStart() const override {
        return std::chrono::floor<std::chrono::milliseconds>(suspendedAt_.value_or(Steady::now()) - start_);
    }

    /// Time spent suspended does not count towards `sinceStart`.
    void suspend() { suspendedAt_ = Steady::now(); }
    void resume() {
        start_ += Steady::now() - suspendedAt_.value();
        suspendedAt_.reset();
    }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point start_ = Steady::now();
    std::optional<Steady::time_point> suspendedAt_;
};

class VirtualClock final : public platform::Clock {
public:
    explicit VirtualClock(std::int64_t epoch) : epoch_(epoch) {}

    [[nodiscard]] std::int64_t now() const override {
        return epoch_ + std::chrono::floor<std::chrono::seconds>(sinceStart_).count();
    }

    [[nodiscard]] std::chrono::milliseconds sinceStart() const override { return sinceStart_; }

    /// Lets time pass, on the wall clock too.
    void advance(std::chrono::milliseconds time) { sinceStart_ += time; }

    /// Sets the wall clock forward or back, as a player can; no time passes.
    void shiftWallClock(std::chrono::seconds shift) { epoch_ += shift.count(); }

private:
    std::int64_t epoch_;
    std::chrono::milliseconds sinceStart_{0};
};

}  // namespace host
