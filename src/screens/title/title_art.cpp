/*
 * Builds the title picture as a stack of images and keeps its light moving until the screen
 * leaves. The constructor adds the layers from back to front, so the order of its calls decides
 * what covers what. Each glow and each ray keeps itself going on its own scope, where a timer
 * calls pulse or runRayCycle again with fresh random values. The lights are also collected in a
 * list, so that fadeLightOut can stop these loops and then set their alpha from timers on the
 * group's scope.
 */
#include "screens/title/title_art.h"

#include <algorithm>

#include "base/easing.h"
#include "kit/colors.h"
#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "kit/images.h"

namespace title {
namespace {

using namespace kit;

constexpr const char* directory = "splashScreen";

/// A share of the content height, above the screen's centre.
constexpr double titleYOffset = 0.15;
constexpr double titleBackgroundYOffset = -10;
constexpr Vec2 titleScaleModifier{0.95, 0.95};
constexpr Vec2 backgroundScaleModifier{1, 0.7};

constexpr int numRays = 10;
constexpr Vec2 rayOffSetXY{0, 30};
constexpr double rayScale = 0.4;
/// The fan opens upwards.
constexpr double fanSpan = 220;
constexpr double fanStep = fanSpan / numRays;
// Centres the fan on -90 degrees. With steps of 22 the first ray lies at -189 and the last at -189
// + 9 * 22 = 9, each 99 from the middle.
constexpr double firstRayAngle = -90 - (fanSpan - fanStep) / 2;
constexpr double rayJitter = fanStep / 10;
constexpr model::Range rayLengthPercent{30, 150};
constexpr model::Range rayCycleMillis{5000, 10000};
/// Degrees for each unit of a ray's length scale.
constexpr model::Range raySwing{5, 10};
// The share of a cycle spent fading in, and again fading out: a cycle of 5000 ms has 1000 ms of
// each.
constexpr double rayFadeShare = 0.2;
constexpr Millis rayRest = 100ms;

constexpr double glowScale = 1.25;
constexpr model::Range glowPulsePercent{1, 20};
constexpr Millis glowHalfTurnTime = 100s;
/// The rays swing and the glows turn and pulse by a fraction of a unit a frame: they are shown in steps that move
/// their edges by this many units, smooth still, and far fewer frames are new.
constexpr double lightStepAtEdge = 0.75;

constexpr Millis fadeStepTime = 33ms;
constexpr double fadeShareOfExit = 0.8;
// A double, so that dividing a step number by it keeps the fraction.
constexpr double stepsToDarkness = 6;

int draw(base::Random& random, model::Range range) {
    return random.between(range.low, range.high);
}

/// At its own scale, from its centre to the middle of an edge.
double glowRadius(const Image& glow) {
    return std::max(glow.size().x, glow.size().y) / 2 * glowScale;
}

}  // namespace

struct TitleArt::GlowSpec {
    double alpha;
    double direction;
    Millis pulsePeriod;
};

TitleArt::TitleArt(Group& parent, GameUi& ui)
    : Group(parent), ui_(ui), titlePosition_(contentCentre - Vec2{0, ui.nh(titleYOffset * contentSize.y)}) {
    const Box& screen = ui.screen.visibleArea;
    add<engine::Rect>(screen.size(), colors::titleBlack)->setPosition(contentCentre);
    // The top edge is kept for the bar that closes the gap above the picture at the end.
    const double pictureTop = addBackground()->boundsInParent().top;

    // The light shines from between the chest's lid and its front.
    addGlow({.alpha = 1, .direction = 1, .pulsePeriod = 1600ms});
    addLayer("splash03", titleScaleModifier, titlePosition_);
    addRays();
    addLayer("splash02", titleScaleModifier, titlePosition_);
    addGlow({.alpha = 0.5, .direction = -1, .pulsePeriod = 1500ms});

    // The parts of the scene that stand in front of the light are a second, masked copy of it.
    const Ref<Image> foreground = addBackground();
    // The mask takes the image's size so that its cut-outs line up with the scene behind.
    foreground->mask = ui.art.mask(directory, "rayMask");
    foreground->mask->size = foreground->size();
    addLayer("splash01", titleScaleModifier, titlePosition_);

    // Light would show on the bare black above a picture that starts below the top edge, so a bar
    // covers that gap last. With a top of 40 it is 40 high and centred on y = 20.
    if (pictureTop > 0) {
        add<engine::Rect>(Vec2{screen.width(), pictureTop}, colors::titleBlack)
            ->setPosition({contentCentre.x, pictureTop / 2});
    }
}

Ref<Image> TitleArt::addLayer(const std::string& sheet, Vec2 scale, Vec2 position) {
    const Vec2 size = ui_.art.screenSize(directory, sheet) * ui_.screen.normalizedWidth;
    return buildImageObject(ui_, *this, {directory, sheet},
                            {.position = position, .size = Vec2{size.x * scale.x, size.y * scale.y}});
}

Ref<Image> TitleArt::addBackground() {
    return addLayer("splash04", backgroundScaleModifier, titlePosition_ + Vec2{0, ui_.nh(titleBackgroundYOffset)});
}

void TitleArt::addGlow(const GlowSpec& spec) {
    const double angle = ui_.random.between(1, 360);
    Image& glow =
        *buildImageObject(ui_, *this, {directory, "chestGlow"},
                          {.position = titlePosition_, .scale = glowScale, .rotation = angle, .alpha = spec.alpha});
    // The sign of the direction makes the two glows turn against each other. The turn and the
    // pulse change different properties, so they can run side by side.
    glow.scope().transition(glow, {.rotation = angle + spec.direction * 180,
                                   .time = glowHalfTurnTime,
                                   .step = degreesMoving(glowRadius(glow), lightStepAtEdge),
                                   .iterations = engine::forever});
    pulse(glow, spec.pulsePeriod, 1);
    lights_.emplace_back(glow);
}

void TitleArt::pulse(Image& glow, Millis period, double direction) {
    // Direction 1 draws a scale from 1.26 to 1.45 and direction -1 one from 1.05 to 1.24, so the
    // glow swings around its base scale.
    const double scale = glowScale + direction * draw(ui_.random, glowPulsePercent) / 100;
    // The radius already contains glowScale, so multiplying by it again cancels it: the step is
    // the change of scale that moves the edge by lightStepAtEdge.
    glow.scope().transition(glow, {.scale = scale,
                                   .time = period,
                                   .easing = engine::Ease::outInCubic,
                                   .step = lightStepAtEdge / glowRadius(glow) * glowScale});
    // Each pulse starts the next one the other way. The timer sits on the glow's scope, so
    // cancelling that scope ends the chain.
    glow.scope().after(period, [this, &glow, period, direction] { pulse(glow, period, -direction); });
}

void TitleArt::addRays() {
    for (int index = 0; index < numRays; ++index) {
        Image& ray =
            *buildImageObject(ui_, *this, {directory, "chestBeam"},
                              {.position = titlePosition_ + rayOffSetXY, .scale = rayScale, .anchor = {0, 0.5}});
        // The cycle time is drawn once for each ray and kept through its repeats, so the rays come
        // and go out of step with one another.
        runRayCycle(ray, firstRayAngle + index * fanStep, Millis(draw(ui_.random, rayCycleMillis)));
        lights_.emplace_back(ray);
    }
}

// Runs one appearance of a ray: fade in, swing, fade out, rest. Length, side and swing are drawn
// anew each time, but baseAngle is passed on unchanged, so the jitter does not add up over the
// cycles.
void TitleArt::runRayCycle(Image& ray, double baseAngle, Millis cycle) {
    const double shortest = rayLengthPercent.low / 100.0;
    const double longest = rayLengthPercent.high / 100.0;
    const double length = draw(ui_.random, rayLengthPercent) / 100.0;
    // The ease-in curve bends the draw of 0.3 to 1.5 towards the short end, which makes long rays
    // rarer.
    ray.xScale = rayScale * base::easeInSine(length, shortest, longest - shortest, longest);
    ray.alpha = 0;
    const double direction = ui_.random.between(0, 1) == 0 ? 1 : -1;
    ray.rotation = baseAngle + direction * rayJitter;

    const Millis fade = cycle * rayFadeShare;
    // Longer rays swing further: at an xScale of 0.6 the swing is 3 to 6 degrees. It goes back
    // towards the base angle from the jittered start.
    const double swing = direction * ray.xScale * draw(ui_.random, raySwing);
    engine::Scope& scope = ray.scope();
    scope.transition(ray, {.alpha = 1, .time = fade});
    // The delay places the fade-out at the end: in a cycle of 5000 ms it begins at 4000.
    scope.transition(ray, {.alpha = 0, .time = fade, .delay = cycle - fade});
    scope.transition(ray, {.rotation = ray.rotation - swing,
                           .time = cycle,
                           .step = degreesMoving(ray.size().x * ray.xScale, lightStepAtEdge)});
    // The rest lets this cycle's transitions finish before the next one sets the same properties.
    scope.after(cycle + rayRest, [this, &ray, baseAngle, cycle] { runRayCycle(ray, baseAngle, cycle); });
}

void TitleArt::fadeLightOut() {
    for (const Ref<Image>& light : lights_) {
        // Has to come first, or the running fades and cycles would go on writing alpha against the
        // steps below.
        light->scope().cancelAll();
    }
    // Whole steps that fit in the fade's share of the exit: for 300 ms, 240 / 33 gives 7.
    const int steps =
        static_cast<int>(fadeShareOfExit * ui_.tuning.inputVars.transitionSplashScreenTime / fadeStepTime);
    for (int step = 1; step <= steps; ++step) {
        scope().after(fadeStepTime * step, [this, step] {
            for (const Ref<Image>& light : lights_) {
                // Step 3 gives 0.5 and step 6 gives 0; the clamp keeps later steps from going
                // negative.
                light->alpha = std::max(1 - step / stepsToDarkness, 0.0);
            }
        });
    }
}

}  // namespace title
