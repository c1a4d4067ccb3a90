/*
 * Plays a timed blaze of light around an emission point and then removes itself. The constructor
 * schedules everything up front: a small glow shows at once, beams, swelling and trembling start
 * after the delay, and the flash comes in before they end. The reveal action runs while the flash
 * is fading. The stages share the root node and the small glow, and their times all derive from
 * the constants at the top, so changing one shifts the others' overlap.
 */
#include "kit/reveal_glow.h"

#include "base/easing.h"
#include "kit/game_ui.h"
#include "kit/images.h"

namespace kit {
namespace {

using engine::Ease;

// The light builds up, and a flash overlaps its end.
constexpr Millis buildUpTime = 2000ms;
constexpr Millis flashStart = 1800ms;
constexpr Millis flashTime = 500ms;
// The middle of the flash: 1800 + 500 / 2 = 2050 ms.
constexpr Millis revealTime = flashStart + flashTime / 2;
// Must outlast the flash, which ends at 1800 + 500 = 2300 ms, since the whole group goes at this
// point.
constexpr Millis totalTime = 2400ms;

constexpr int numberOfBeams = 25;
// 360 / 25 = 14.4 degrees for each beam.
constexpr double beamSpacing = 360.0 / numberOfBeams;
constexpr double beamLength = 1.5;
constexpr double thinnestBeam = 0.1;
constexpr double thickestBeam = 1.3;
constexpr int beamTurn = 3;

constexpr Millis glowStepTime = 165ms;
constexpr double glowStartShare = 0.5;
constexpr int glowJitterPercent = 5;

constexpr Millis trembleStepTime = 66ms;
constexpr int trembleReach = 5;
constexpr double swollenAlpha = 0.1;

constexpr double flashScale = 10;
constexpr double flashClearAlpha = 0.01;
// A quarter of the flash, 125 ms; the remaining 375 ms are for fading.
constexpr Millis flashRiseTime = flashTime * 0.25;
constexpr Vec2 streakStartScale{10, 1};
constexpr Vec2 streakEndScale{3, 0.3};
constexpr Millis streakTime = flashTime * 0.3;

/// Its origin is the emission point.
class RevealGlow : public Group {
public:
    RevealGlow(Group& parent, GameUi& ui, const RevealGlowOptions& options)
        : Group(parent), ui_(ui), root_(options.rootObject), glowScale_(options.glowScale) {
        setPosition(options.emissionPointXY);
        // Created outside the timers, so it already shows at half its full scale while the delay
        // runs.
        smallGlow_ = addGlow(glowStartShare * glowScale_);
        scope().after(options.delay, [this] {
            spreadBeams();
            swellSmallGlow();
            trembleRoot();
        });
        scope().after(options.delay + flashStart, [this, time = options.rootSwellTime] {
            flash();
            swellRoot(time);
        });
        if (options.onReveal) {
            scope().after(options.delay + revealTime, options.onReveal);
        }
        scope().after(options.delay + totalTime, [this] { remove(); });
    }

private:
    Ref<Image> addGlow(double scale) {
        return buildImageObject(ui_, *this, {"inventory", "brightGlow"}, {.scale = scale});
    }

    void spreadBeams() {
        base::Random& random = ui_.random;
        const Ref<Group> beams = addGroup();
        // The order in which beams appear is separate from their angles, so the light does not
        // simply sweep round the circle.
        const std::vector<int> places = random.generateRandomTableOrder(numberOfBeams);
        for (int index = 0; index < numberOfBeams; ++index) {
            // The whole-degree offset of 1 to 14 stays below the spacing of 14.4. Place 3, for
            // example, gives 43.2 plus the offset, so 44.2 to 57.2 degrees, short of place 4 at
            // 57.6.
            const double angle = places[index] * beamSpacing + random.between(1, static_cast<int>(beamSpacing));
            const Ref<Image> beam =
                buildImageObject(ui_, *beams, {"inventory", "lightBeam"}, {.rotation = angle, .anchor = {0, 0.5}});
            beam->xScale = beamLength;
            // A random fraction runs through the curve to give a thickness from 0.1 to 1.3; 0.5
            // gives 0.7. The curve is flat at both ends, so thin and thick beams are commoner than
            // middling ones.
            beam->yScale = base::easeInOutCubic(random.fraction(), thinnestBeam, thickestBeam - thinnestBeam, 1);
            beam->isVisible = false;
            scope().transition(beam, {.rotation = angle + random.between(-beamTurn, beamTurn), .time = buildUpTime});
            // The gaps between beams shrink as the light builds up: index 0 shows at once, index 1
            // after about 231 ms, index 12 after about 1719 ms and index 24 just before 2000 ms.
            scope().after(buildUpTime * base::easeOutCubic(index, 0, 1, numberOfBeams),
                          [beam] { beam->isVisible = true; });
        }
        scope().after(buildUpTime, [beams] { beams.remove(); });
    }

    void swellSmallGlow() {
        // 2000 / 165 is about 12.1, so the loop queues 12 whole steps, the last ending at 1980 ms.
        // Each delay is the sum of the steps before it, which makes them run one after another.
        const double steps = buildUpTime / glowStepTime;
        const double least = glowStartShare * glowScale_;
        for (int step = 1; step <= steps; ++step) {
            // Between -0.05 and 0.05, added to the scale itself and so not proportional to
            // `glowScale_`.
            const double jitter = ui_.random.between(-glowJitterPercent, glowJitterPercent) / 100.0;
            scope().transition(smallGlow_, {.scale = base::easeInExpo(step, least, glowScale_ - least, steps) + jitter,
                                            .time = glowStepTime,
                                            .delay = glowStepTime * (step - 1)});
        }
        scope().after(buildUpTime, [this] { smallGlow_.remove(); });
    }

    void trembleRoot() {
        const auto draw = [this] { return static_cast<double>(ui_.random.between(-trembleReach, trembleReach)); };
        const double steps = buildUpTime / trembleStepTime;
        for (int step = 1; step <= steps; ++step) {
            // The offset is taken from the root's place as the steps are queued, not from the step
            // before, so the jolts do not add up. Their reach grows with the step: of about 30.3
            // steps, the third moves at most 0.5 along each axis, the thirtieth almost 5.
            scope().transition(root_, {.position = root_->position() + Vec2{draw(), draw()} * (step / steps),
                                       .time = trembleStepTime,
                                       .delay = trembleStepTime * (step - 1),
                                       .easing = Ease::inOutCubic});
        }
    }

    void swellRoot(Millis time) {
        scope().transition(root_, {.xScale = root_->xScale + 1,
                                   .yScale = root_->yScale + 1,
                                   .alpha = swollenAlpha,
                                   .time = time,
                                   .easing = Ease::inCubic});
    }

    void flash() {
        const Ref<Image> streak = addGlow(1);
        streak->xScale = streakStartScale.x;
        streak->yScale = streakStartScale.y;
        // Stays hidden until the glare has reached full strength after 125 ms; `onStart` then
        // shows it as it begins to shrink.
        streak->isVisible = false;
        scope().transition(streak, {.xScale = streakEndScale.x,
                                    .yScale = streakEndScale.y,
                                    .time = streakTime,
                                    .delay = flashRiseTime,
                                    .easing = Ease::inExpo,
                                    .onStart = [streak] { streak->isVisible = true; },
                                    .onComplete = [streak] { streak.remove(); }});

        const Ref<Image> glare = addGlow(1);
        glare->alpha = flashClearAlpha;
        // The two alpha transitions meet without overlapping, the fade starting when the rise
        // ends, while the growth in scale spans both.
        scope().transition(glare, {.alpha = 1, .time = flashRiseTime, .easing = Ease::inCubic});
        scope().transition(glare, {.scale = flashScale, .time = flashTime, .easing = Ease::outExpo});
        scope().transition(glare, {.alpha = flashClearAlpha,
                                   .time = flashTime - flashRiseTime,
                                   .delay = flashRiseTime,
                                   .easing = Ease::outCubic,
                                   .onComplete = [glare] { glare.remove(); }});
    }

    GameUi& ui_;
    Ref<Node> root_;
    double glowScale_;
    Ref<Image> smallGlow_;
};

}  // namespace

void revealGlow(GameUi& ui, Group& parent, const RevealGlowOptions& options) {
    parent.add<RevealGlow>(ui, options);
    // Has to follow the `add`, which puts the light in front of its siblings, the root included.
    options.rootObject->toFront();
}

}  // namespace kit
