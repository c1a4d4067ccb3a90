/*
 * Turns a player's moves into input for the driver, each followed by a wait in which the game runs
 * on. Taps and swipes wait for the pace's interval, while the other moves use the fixed times
 * below.
 */
#include "bot/play/hands.h"

#include "drive/driver.h"

namespace bot {
namespace {

constexpr Time moment = 200ms;
constexpr Time swipeTime = 133ms;
constexpr Time scrollTime = 600ms;
constexpr Time scrollSettleTime = 1500ms;
/// Status bars and countdowns read the clock once a second.
constexpr Time clockNoticeTime = 2000ms;

}  // namespace

// Inverting the seed keeps these whims from starting where the game's own generator does when both
// are given the same number.
Hands::Hands(drive::Driver& driver, Pace pace, std::uint64_t seed) : driver_(driver), pace_(pace), whim_(~seed) {}

void Hands::tap(Vec2 point) {
    driver_.tap(point);
    driver_.wait(pace_.tapInterval);
}

bool Hands::tapIf(std::optional<Vec2> point) {
    if (point) {
        tap(*point);
    }
    return point.has_value();
}

void Hands::swipe(Vec2 from, Vec2 to) {
    driver_.drag(from, to, swipeTime);
    driver_.wait(pace_.tapInterval);
}

void Hands::scroll(Vec2 from, double distance) {
    driver_.drag(from, from + Vec2{0, distance}, scrollTime);
    driver_.wait(scrollSettleTime);
}

void Hands::watch() {
    driver_.wait(moment);
}

// Only the closing wait adds to the time played; the shift itself is counted in `timeAway_`.
void Hands::comeBackIn(std::chrono::seconds time) {
    driver_.clock().shiftWallClock(time);
    timeAway_ += time;
    driver_.wait(clockNoticeTime);
}

Time Hands::timePlayed() const {
    return driver_.clock().sinceStart();
}

}  // namespace bot
