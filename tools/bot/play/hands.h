// A player's eyes and finger on a driven game. Every move takes the time that the pace allows for it.
#pragma once

#include <chrono>
#include <cstdint>

#include "base/random.h"
#include "bot/play/screen.h"

namespace bot {

using Time = std::chrono::milliseconds;
using namespace std::chrono_literals;

struct Pace {
    /// From one move to the next.
    Time tapInterval{};
    /// The share of taps on the board that land on a neighbouring tile.
    double misplacedShare = 0;
    /// Without it the player answers popups and leaves the battle to itself.
    bool fights = true;
};

inline constexpr Pace skilledPace{.tapInterval = 450ms};
inline constexpr Pace casualPace{.tapInterval = 900ms, .misplacedShare = 0.1};
inline constexpr Pace idlePace{.tapInterval = 900ms, .fights = false};

class Hands {
public:
    /// The seed is the player's own: slips and guesses never draw on the game's random numbers.
    Hands(drive::Driver& driver, Pace pace, std::uint64_t seed);

    [[nodiscard]] Screen look() const { return Screen(driver_); }

    void tap(Vec2 point);
    /// Taps if there is a point to tap, and says whether there was.
    bool tapIf(std::optional<Vec2> point);
    /// A quick stroke that does not stop before the finger lifts.
    void swipe(Vec2 from, Vec2 to);
    /// Drags a list, and waits for it to come to rest.
    void scroll(Vec2 from, double distance);
    /// Lets a moment pass.
    void watch();
    /// Puts the game aside: the wall clock moves on, and the screen gets time to notice.
    void comeBackIn(std::chrono::seconds time);

    /// The time spent at the game, and away from it.
    [[nodiscard]] Time timePlayed() const;
    [[nodiscard]] std::chrono::seconds timeAway() const { return timeAway_; }

    [[nodiscard]] const Pace& pace() const { return pace_; }
    [[nodiscard]] base::Random& whim() { return whim_; }
    [[nodiscard]] drive::Driver& driver() const { return driver_; }

private:
    drive::Driver& driver_;
    Pace pace_;
    base::Random whim_;
    std::chrono::seconds timeAway_{0};
};

}  // namespace bot
