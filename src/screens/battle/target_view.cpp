/*
 * Moves a target between the far point and its place in the wave, and plays its reactions. The
 * constructor settles the random look first, because home() depends on it, and then a transition
 * feeds showApproach() with its progress. The approach, the pulse and the fade-out act on the
 * whole group, while flinch() and lunge() shift just the image inside it, so the two kinds of
 * movement do not overwrite each other's position.
 */
#include "screens/battle/target_view.h"

#include <algorithm>

#include "base/easing.h"
#include "base/numbers.h"
#include "kit/game_ui.h"
#include "kit/images.h"
#include "screens/battle/looks.h"

namespace battle {
namespace {

/// The approach is the tail of a longer exponential curve, which keeps pace with the corridor's walls.
constexpr Millis timeShiftForEase = 7500ms;
constexpr double farScale = 0.01;
/// Below black, so that it is a silhouette for the first stretch.
constexpr double farBrightness = -0.25;
constexpr double reactionDistance = 12;
constexpr double flashBrightness = 0.1;
constexpr double pulseScale = 1.05;
constexpr double deadScale = 0.7;

}  // namespace

TargetView::TargetView(Group& parent, const Context& context, model::TargetLook look, Vec2 farPoint, double placeX)
    : Group(parent), context_(context), look_(std::move(look)), farPoint_(farPoint), placeX_(placeX) {
    image_ = kit::buildImageObject(context.ui, *this, kit::imageOf(look_.image));
    varyLook();
    image_->xScale = look_.imageScaleXY.x;
    image_->yScale = look_.imageScaleXY.y;
    // Puts it at the start of the approach at once, without waiting for the transition's first
    // update.
    showApproach(0);
    scope().transition(this, {.time = appearTime, .onUpdate = [this](double progress) { showApproach(progress); }});
}

void TargetView::flinch(double strength) {
    // Y grows downwards, so a flinch goes up the screen, away from the player, and a lunge comes
    // down towards them. A strength of 0.5 gives a shift of 6.
    springBack(*image_, {0, -reactionDistance * strength}, {.time = 200ms, .delay = 100ms});
    if (context_.ui.tuning.inputVars.useAdvancedGraphicsFeatures) {
        flash(*image_, {.brightness = flashBrightness, .fall = 300ms, .fallEasing = Ease::linear});
    }
}

void TargetView::lunge() {
    springBack(*image_, {0, reactionDistance}, {.time = 500ms, .delay = 100ms, .easing = Ease::inSine});
    if (context_.ui.tuning.inputVars.useAdvancedGraphicsFeatures) {
        flash(*image_, {.brightness = flashBrightness, .rise = 180ms, .fall = 420ms});
    }
}

void TargetView::pulse() {
    scope().transition(this, {.scale = pulseScale, .time = 10ms});
    // The delay equals the time of the growth, so that shrinking begins when that has ended.
    scope().transition(this, {.scale = 1, .time = 90ms, .delay = 10ms});
    flash(*image_, {.brightness = flashBrightness, .rise = 10ms, .fall = 90ms, .fallEasing = Ease::linear});
}

void TargetView::fadeOut() {
    // Backs off a quarter of the way to the far point: from a home at y 40 and a far point at y 0,
    // it ends at y 30.
    scope().transition(
        this, {.position = home() + (farPoint_ - home()) / 4, .scale = deadScale, .alpha = 0, .time = disappearTime});
}

// Rotation goes straight to the image, but position and scale go into `look_`, from which the
// constructor and home() take them afterwards. The effects apply in list order, so mirroring also
// flips a sideways shift drawn before it.
void TargetView::varyLook() {
    const auto draw = [this](double low, double high) {
        return context_.ui.random.between(base::roundToInt(low), base::roundToInt(high));
    };
    for (const auto& [kind, low, high] : look_.imageEffects) {
        switch (kind) {
            case model::ImageEffectKind::rotationRandom:
                image_->rotation += draw(low, high);
                break;
            case model::ImageEffectKind::positionRandom:
                look_.imagePositionXY.x += draw(low, high);
                look_.imagePositionXY.y += draw(low, high);
                break;
            case model::ImageEffectKind::scaleRandom: {
                // The draw yields whole numbers, so the range is drawn in hundredths: 0.9 to 1.1
                // becomes 90 to 110, and a draw of 95 gives 0.95.
                const double factor = draw(100 * low, 100 * high) / 100.0;
                look_.imageScaleXY = {look_.imageScaleXY.x * factor, look_.imageScaleXY.y * factor};
                break;
            }
            case model::ImageEffectKind::mirroredRandom:
                if (draw(0, 1) == 1) {
                    look_.imageScaleXY.x *= -1;
                    look_.imagePositionXY.x *= -1;
                    // The reticle's offset flips along with the picture, to stay over the same
                    // part of it.
                    look_.reticleOffestXYScale.x *= -1;
                }
                break;
        }
    }
}

void TargetView::showApproach(double progress) {
    // Progress 0 reads the curve at 7500 of its 10000 ms and progress 1 at its end, so just the
    // last quarter is seen.
    const double nearness = base::easeInExpo((timeShiftForEase + appearTime * progress).count(), 0, 1,
                                             (timeShiftForEase + appearTime).count());
    setPosition(farPoint_ + (home() - farPoint_) * nearness);
    setScale(farScale + (1 - farScale) * nearness);
    // Stays black until nearness passes 0.2, where -0.25 + 1.25 * 0.2 reaches zero.
    image_->fill = Color::grey(std::max(farBrightness + (1 - farBrightness) * nearness, 0.0));
}

}  // namespace battle
