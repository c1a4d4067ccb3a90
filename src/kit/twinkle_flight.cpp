/*
 * Hangs a temporary group under the parent and lets a per-frame task fill it with particles at a
 * rising rate. Each particle is given its whole route as timed transitions when it is spawned, so
 * nothing steers it afterwards. It removes itself at the end of that route, and the group is
 * removed by a timer of its own once the last route is over.
 */
#include "kit/twinkle_flight.h"

#include <array>
#include <cmath>

#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "kit/images.h"

namespace kit {
namespace {

using engine::Ease;

constexpr Millis spawnTime = 500ms;
// Counted per frame at full progress, not per second, so a higher frame rate makes a denser swarm.
constexpr int spawnRate = 5;
constexpr int spawnOffsetMax = 25;
constexpr double burstMultiplier = 5;

// A particle bursts outward, and before that is over sets off on the two legs of its flight.
constexpr Millis burstTime = 500ms;
constexpr Millis takeOff = 200ms;
constexpr Millis legTime = 500ms;

constexpr int endJitter = 25;
constexpr model::Range sideShiftAcross{50, 70};
constexpr int sideShiftAlong = 75;
constexpr double restScale = 0.3;
constexpr model::Range scaleBonusPercent{30, 100};

struct Course {
    Ease outward;
    Ease homeward;
};
/// Of the movement across; each particle takes one.
constexpr std::array<Course, 4> courses{{{Ease::outCubic, Ease::inCubic},
                                         {Ease::linear, Ease::inCubic},
                                         {Ease::linear, Ease::inExpo},
                                         {Ease::linear, Ease::linear}}};

void spawnParticle(GameUi& ui, Group& flight, Vec2 from, Vec2 to) {
    const auto draw = [&ui](int low, int high) { return static_cast<double>(ui.random.between(low, high)); };

    // The cube crowds the starting points near the centre: a draw of 25 gives the full 25, but a
    // draw of 12 gives only about 2.8.
    const double distance = spawnOffsetMax * std::pow(draw(1, spawnOffsetMax) / spawnOffsetMax, 3);
    const Vec2 offset = findXYPointAroundCircle(draw(1, 360), distance);
    const Vec2 burst = offset * burstMultiplier;
    const Vec2 end = to + Vec2{draw(-endJitter, endJitter), draw(-endJitter, endJitter)};
    const Vec2 turn{from.x + draw(sideShiftAcross.low, sideShiftAcross.high) + burst.x / 2,
                    (from.y + to.y) / 2 + draw(-sideShiftAlong, sideShiftAlong) + burst.y};
    const double peakScale = 1 + draw(scaleBonusPercent.low, scaleBonusPercent.high) / 100;
    const Course course = courses[ui.random.between(0, courses.size() - 1)];

    const Ref<Image> particle =
        buildImageObject(ui, flight, {"inventory", "twinkleParticle"}, {.position = from + offset, .scale = restScale});
    engine::Scope& scope = particle->scope();
    scope.transition(particle, {.position = from + burst, .time = burstTime, .easing = Ease::outExpo});
    scope.transition(particle, {.x = turn.x, .time = legTime, .delay = takeOff, .easing = course.outward});
    scope.transition(particle,
                     {.y = turn.y, .scale = peakScale, .time = legTime, .delay = takeOff, .easing = Ease::inCubic});
    scope.transition(particle, {.x = end.x, .time = legTime, .delay = takeOff + legTime, .easing = course.homeward});
    // Ends together with the homeward x movement, 200 + 500 + 500 = 1200 ms after the spawn, so
    // removing the particle here cuts neither short.
    scope.transition(particle, {.y = end.y,
                                .scale = restScale,
                                .time = legTime,
                                .delay = takeOff + legTime,
                                .easing = Ease::outCubic,
                                .onComplete = [particle] { particle.remove(); }});
}

}  // namespace

void twinkleFlight(GameUi& ui, Group& parent, const TwinkleFlightOptions& options) {
    const Ref<Group> flight = parent.addGroup();
    engine::Scope& scope = flight->scope();

    // The options are captured by value, because the caller's reference may be gone by the next
    // frame; ui is captured by reference and has to outlive the flight.
    const Task spawning = scope.onFrame([&ui, flight, options, start = scope.now()] {
        const double progress = (flight->scope().now() - start) / spawnTime;
        // A progress of 0.5 gives ceil(5 * 0.125), one particle, and a progress of 1 gives five.
        for (int count = static_cast<int>(std::ceil(spawnRate * std::pow(progress, 3))); count > 0; --count) {
            spawnParticle(ui, *flight, options.emissionPointXY, options.destinationPointXY);
        }
    });
    scope.after(spawnTime + 1ms, [spawning] { spawning.cancel(); });
    // Particles spawned at about 500 ms live for 1200 ms and so end near 1700 ms. Longer spawn,
    // take-off or leg times need a longer twinkleFlightTime too, or the last particles vanish in
    // mid-flight.
    scope.after(twinkleFlightTime, [flight] { flight.remove(); });
}

}  // namespace kit
