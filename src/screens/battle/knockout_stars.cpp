/*
 * Emits four stars a second, each of which drifts outwards while it fades in and out, then removes
 * itself. The repeating timer and the stars' transitions share one task list, which lets setPaused
 * stop or resume them together.
 */
#include "screens/battle/knockout_stars.h"

#include <cmath>

#include "base/easing.h"
#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "kit/images.h"

namespace battle {
namespace {

constexpr int starsPerFiring = 4;
constexpr Millis starLife = 1000ms;
constexpr double orbitRadius = 30;
constexpr double orbitFlattening = 0.3;
constexpr double smallScale = 0.3;
constexpr double fullScale = 0.8;

}  // namespace

KnockoutStars::KnockoutStars(Group& parent, kit::GameUi& ui) : Group(parent), ui_(ui) {
    tasks_.push_back(scope().every(starLife, [this] {
        // Each firing adds twelve tasks, three for each star, so the finished ones are dropped
        // first to keep the list short.
        std::erase_if(tasks_, [](const Task& task) { return !task.isPending(); });
        for (int star = 0; star < starsPerFiring; ++star) {
            // The four delays are 0, 250, 500 and 750 ms, which makes an even stream.
            emitStar(starLife * star / starsPerFiring);
        }
    }));
}

void KnockoutStars::setPaused(bool paused) {
    for (const Task& task : tasks_) {
        if (paused) {
            task.pause();
        } else {
            task.resume();
        }
    }
}

void KnockoutStars::emitStar(Millis delay) {
    Vec2 offset = kit::findXYPointAroundCircle(ui_.random.between(1, 270), orbitRadius, -45);
    // Squashes the circle into a low ellipse: a y of 30 becomes about 9, and smaller values shrink
    // even more.
    offset.y *= orbitFlattening * base::easeOutExpo(std::abs(offset.y), 0, 1, orbitRadius);
    const Ref<Image> star = kit::buildImageObject(ui_, *this, {"dungeonInterface", "star"},
                                                  {.position = offset / 2, .scale = smallScale, .alpha = 0});
    star->rotation = ui_.random.between(-36, 36);

    const auto animate = [&](engine::Transition options) {
        tasks_.push_back(scope().transition(star, std::move(options)));
    };
    // The fade-out ends at delay + 600 + 400 ms, together with this move, so the star has vanished
    // when it is removed.
    animate({.position = offset, .time = starLife, .delay = delay, .easing = Ease::outSine, .onComplete = [star] {
                 star.remove();
             }});
    animate({.scale = fullScale, .alpha = 1, .time = 400ms, .delay = delay + 200ms, .easing = Ease::outExpo});
    animate({.scale = smallScale, .alpha = 0, .time = 400ms, .delay = delay + 600ms, .easing = Ease::inSine});
}

}  // namespace battle
