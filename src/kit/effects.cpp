/*
 * Each effect works out its whole timeline when it is called, hands it to engine scopes as delayed
 * transitions, and returns without waiting. The particle effects put their images into a group or
 * image of their own and schedule its removal for the moment the last movement that matters is
 * over; the burst instead takes over a group built by the caller. Random numbers come from
 * `ui.random`. Start delays and returned lengths are computed from the same options, so a change
 * to one must be carried into the other.
 */
#include "kit/effects.h"

#include <algorithm>
#include <cmath>

#include "base/easing.h"
#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "kit/images.h"

namespace kit {
namespace {

using engine::Ease;

constexpr Millis coinTime = 300ms;
// As long as `coinTime`, so each coin starts just as the one before it vanishes. With the quick
// interval of 200 ms, neighbours overlap by 100 ms.
constexpr Millis coinInterval = 300ms;
constexpr Millis quickCoinInterval = 200ms;
constexpr int manyCoins = 9;
constexpr double spentCoinScale = 0.3;

// Sparks cover only this part of their sideways flight, so one thrown 50 to the side ends 20 from
// the emitter.
constexpr double sparkSideShare = 0.4;
constexpr Spread puffTilt{-10, 10};

// The casts drop fractions towards zero, so a spread of -7.5 to 7.5 draws whole numbers from -7 to
// 7. Callers can therefore pass halves of odd sizes.
double draw(base::Random& random, Spread spread) {
    return random.between(static_cast<int>(spread.low), static_cast<int>(spread.high));
}

double drawAround(base::Random& random, double reach) {
    return draw(random, {-reach, reach});
}

// Starts at 1 because 0 and 360 are the same direction and would otherwise come up twice as often.
double drawAngle(base::Random& random) {
    return random.between(1, 360);
}

// The variation is added to the radius: 50 with a spread of -5 to 25 gives points 45 to 75 from
// the centre.
Vec2 drawOnRing(base::Random& random, double radius, Spread variation) {
    const double angle = drawAngle(random);
    return findXYPointAroundCircle(angle, radius + draw(random, variation));
}

// The timer lives in the node's own scope. `onComplete` may be empty, hence the test, and it runs
// after the removal, so it must not count on the node still being in place.
void removeAfter(Node& node, Millis time, Action onComplete = {}) {
    node.scope().after(time, [&node, onComplete = std::move(onComplete)] {
        node.remove();
        if (onComplete) {
            onComplete();
        }
    });
}

void spendCoin(GameUi& ui, Group& parent, const Ref<Node>& coin) {
    ui.sound.play(Fx::coin01);
    parent.scope().transition(coin, {.scale = spentCoinScale, .alpha = 0, .time = coinTime, .easing = Ease::inBack});
}

// Draws one spark's random values, then queues its fades and its flight, all counted from `start`.
// The image is built at once, so with the default `alphaA` of 0 it stays unseen until its turn.
void addSpark(GameUi& ui, Group& sparks, const SparkOptions& options, Vec2 emitter, Millis start) {
    base::Random& random = ui.random;
    const Vec2 field = options.spawnFieldWidthHeight;
    // The farthest a spark can be thrown sideways: with the defaults, 2 + 50 + 25 = 77. It is the
    // scale for the fall below.
    const double reach = std::abs(field.x / 2 + options.distanceFromCenter + options.distanceVariation.high);
    const Vec2 ring = drawOnRing(random, options.distanceFromCenter, options.distanceVariation);
    const Vec2 jitter{drawAround(random, field.x / 2), drawAround(random, field.y / 2)};
    const Vec2 flight = ring + jitter;
    const double scaleA = random.fraction() * options.scaleVariation + options.scaleA;
    const double scaleB = random.fraction() * options.scaleVariation + options.scaleB;
    // Sparks near the middle fall farthest. With a reach of 77 and gravity of 200, one thrown
    // straight up or down falls 277, and one at the full 77 to the side falls 77. A reach of 0
    // would divide by zero, so gravity is then used alone.
    const double fall = reach > 0 ? reach + options.gravity * (reach - std::abs(flight.x)) / reach : options.gravity;

    const Ref<Image> spark = buildImageObject(
        ui, sparks, {"inventory", "twinkleParticle"},
        {.position = emitter + jitter, .scale = scaleA, .rotation = drawAngle(random), .alpha = options.alphaA});
    const Millis fade = options.time * options.fadeTime;
    // With the defaults the fade in takes 300 ms, the fade out starts 600 ms after `start`, and
    // the spark is removed at 900 ms. The flight is timed for 1500 ms, so only its first part is
    // seen. Keep `life` at or above `fadeTime`, or the two fades overlap.
    const Millis fadeOutStart = start + options.time * options.life;
    engine::Scope& scope = spark->scope();
    scope.transition(spark, {.scale = scaleB, .alpha = options.alphaB, .time = fade, .delay = start});
    scope.transition(
        spark, {.scale = scaleA, .alpha = options.alphaA, .time = fade, .delay = fadeOutStart, .easing = Ease::inExpo});
    scope.transition(
        spark,
        {.x = emitter.x + sparkSideShare * flight.x, .time = options.time, .delay = start, .easing = Ease::outCubic});
    // y grows downward. A spark thrown upward uses `inBack`, which first pulls away from its
    // target, so it hops up before it drops; the others simply speed up downward.
    scope.transition(spark, {.y = emitter.y + flight.y + fall,
                             .time = options.time,
                             .delay = start,
                             .easing = ring.y <= 0 ? Ease::inBack : Ease::inSine});
    removeAfter(*spark, fadeOutStart + fade);
}

/// Puffs gather towards both ends of the field.
std::vector<Vec2> drawPuffOffsets(base::Random& random, const SmokeOptions& options) {
    const Vec2 field = options.spawnFieldWidthHeight;
    std::vector<Vec2> offsets(options.particleCount);
    for (Vec2& offset : offsets) {
        // The even draw is bent by a sine ease, which is flat at both ends, so more values land
        // there. In a field 150 wide, a draw of 75 gives 0 and a draw of 150 gives 75.
        offset.x = base::easeInOutSine(draw(random, {1, field.x}), -field.x / 2, field.x, field.x);
        offset.y = draw(random, {1, field.y});
        offset.y += draw(random, options.heightVariation);
    }
    // Puffs start in list order, so sorting the largest y first makes the lowest ones appear
    // first.
    if (!options.shuffled) {
        std::ranges::stable_sort(offsets, std::greater(), &Vec2::y);
    }
    return offsets;
}

// Swells for half the time and shrinks back for the other half, while the tilt swings to its
// opposite, say from 7 to -7 degrees. The transitions belong to the plume's scope, not to the
// puff.
void addPuff(GameUi& ui, Group& plume, const SmokeOptions& options, Vec2 position, Millis start) {
    const double scaleA = ui.random.fraction() * options.scaleVariation + options.scaleA;
    const double scaleB = ui.random.fraction() * options.scaleVariation + options.scaleB;
    const double tilt = draw(ui.random, puffTilt);
    const Ref<Image> puff = buildImageObject(
        ui, plume, {"inventory", "smokeParticle"},
        {.position = position, .scale = scaleA, .rotation = tilt, .alpha = options.alphaA, .tint = options.tint});

    const Millis half = options.time / 2;
    engine::Scope& scope = plume.scope();
    scope.transition(puff, {.scale = scaleB, .alpha = options.alphaB, .time = half, .delay = start});
    scope.transition(
        puff, {.scale = scaleA, .alpha = options.alphaA, .time = half, .delay = start + half, .easing = Ease::inExpo});
    scope.transition(puff,
                     {.y = position.y + options.plumeHeight, .rotation = -tilt, .time = options.time, .delay = start});
}

}  // namespace

// `icon` must be set, since it is used without a test, while `text` may be absent. The position is
// read before anything moves, so that later coins appear where the icon stood.
Millis spawnCurrencyReduction(GameUi& ui, Group& parent, const CurrencyReduction& options) {
    const Millis interval = options.count >= manyCoins ? quickCoinInterval : coinInterval;
    const Vec2 position = options.icon->position();
    if (options.text) {
        options.text->isVisible = false;
    }
    options.icon->setScale(1);
    spendCoin(ui, parent, options.icon);

    // The icon is coin 0, so a count of 3 builds two more, at 300 and 600 ms. Position and
    // currency are captured by value because `options` may be gone when the timer fires; `ui` and
    // `parent` are references and must outlive it.
    for (int coin = 1; coin < options.count; ++coin) {
        parent.scope().after(interval * coin, [&ui, &parent, position, currency = options.currency] {
            spendCoin(ui, parent, buildImageObject(ui, parent, imageOf(currency), {.position = position}));
        });
    }
    // Three coins take 300 * 2 + 300 = 900 ms; nine take 200 * 8 + 300 = 1900 ms. The `max` keeps
    // a count of 0 from shortening the time, as the icon is spent even then.
    const Millis length = interval * std::max(options.count - 1, 0) + coinTime;
    if (options.onComplete) {
        parent.scope().after(length, options.onComplete);
    }
    return length;
}

// Each particle starts displaced from its resting place by its ring vector and flies back along
// it. The outer radius, `distanceFromCenter` plus the high variation, is a divisor and must not be
// 0. With the defaults it is 55, so a particle at x = 55 on the ring lands at 50, the end of the
// strip.
Millis particleCollapse(GameUi& ui, Group& parent, const CollapseOptions& options) {
    const Ref<Group> particles = parent.addGroup(options.positionXY);
    const Vec2 field = options.spawnFieldWidthHeight;
    for (int number = 1; number <= options.particleCount; ++number) {
        const Vec2 ring = drawOnRing(ui.random, options.distanceFromCenter, options.distanceVariation);
        // The farthest point of the ring lands on the edge of the field, which is centred on the position.
        const Vec2 share = ring / (options.distanceFromCenter + options.distanceVariation.high);
        const Vec2 rest{share.x * field.x / 2, share.y * field.y / 2};
        const double scale = ui.random.fraction() * options.scaleVariation + options.scale;
        const Ref<Image> particle = buildImageObject(
            ui, *particles, {"inventory", "twinkleParticle"},
            {.position = rest + ring, .scale = scale, .rotation = drawAngle(ui.random), .alpha = options.alpha});
        particles->scope().transition(particle, {.position = rest,
                                                 .scale = options.endingScale,
                                                 .alpha = options.endingAlpha,
                                                 .time = options.time,
                                                 .delay = options.delay * number,
                                                 .easing = options.transition});
    }
    // Numbering starts at 1, so the last particle starts at `delay * particleCount`: 75 + 200 =
    // 275 ms by default.
    const Millis length = options.delay * options.particleCount + options.time;
    removeAfter(*particles, length);
    return length;
}

Millis particleSpark(GameUi& ui, Group& parent, const SparkOptions& options) {
    const Ref<Group> sparks = parent.addGroup();
    // The ratio of two times, 1500 / 20 = 75 sparks by default, so `delay` must be above zero. It
    // can be fractional: 75.5 gives 75 trail sparks, and the cluster's delays count on from 75.5.
    const double trailCount = options.positionTransitionTime / options.delay;
    for (int number = 1; number <= trailCount; ++number) {
        const Vec2 emitter = findPointAlongLine(number / trailCount, options.positionStartXY, options.positionEndXY);
        addSpark(ui, *sparks, options, emitter, options.delay * number);
    }
    for (int number = 1; number <= options.numberOfEndParticles; ++number) {
        addSpark(ui, *sparks, options, options.positionEndXY, options.delay * (trailCount + number));
    }
    // Matches the removal of the last spark: 20 * (75 + 10) + 600 + 300 = 2600 ms with the
    // defaults.
    const Millis length = options.delay * (trailCount + options.numberOfEndParticles) + options.time * options.life +
                          options.time * options.fadeTime;
    removeAfter(*sparks, length, options.onComplete);
    return length;
}

Millis particleSmokePlume(GameUi& ui, Group& parent, const SmokeOptions& options) {
    const Ref<Group> plume = parent.addGroup(options.positionXY);
    Millis start = 0ms;
    for (const Vec2 offset : drawPuffOffsets(ui.random, options)) {
        // Added before use, so the first puff waits one delay and the last of 60 starts at 600 ms.
        start += options.delay;
        addPuff(ui, *plume, options, offset + options.positionXY, start);
    }

    // Lasts until the final puff is done: 600 + 10 * 60 = 1200 ms. The cloud's own movement takes
    // as long and adds to that of the puffs, so by default -55 and 20 make a net climb of 35.
    const Millis rise = options.time + options.delay * options.particleCount;
    const Millis fadeStart = (rise + 1ms * options.particleCount) * options.plumeFadeBeforeEnd;
    plume->scope().transition(plume, {.y = plume->y + options.plumeRise, .time = rise, .delay = options.delay});
    plume->scope().transition(plume, {.alpha = 0, .time = rise * (1 - options.plumeFadeBeforeEnd), .delay = fadeStart});
    removeAfter(*plume, options.delay + rise);
    return options.delay + rise;
}

Millis particleSmokeColumn(GameUi& ui, Group& parent, Vec2 positionXY) {
    // The particle count keeps its default of 60, so this runs for 30 + 1200 + 30 * 60 = 3030 ms.
    return particleSmokePlume(ui, parent,
                              {.positionXY = positionXY,
                               .delay = 30ms,
                               .time = 1200ms,
                               .spawnFieldWidthHeight = {55, 5},
                               .plumeRise = -15,
                               .plumeHeight = -65,
                               .shuffled = true,
                               .tint = Color::grey(0.9)});
}

Millis particleFlash(GameUi& ui, Group& parent, const FlashOptions& options) {
    const Ref<Image> glow = buildImageObject(ui, parent, {"inventory", "brightGlow"},
                                             {.position = options.positionXY, .alpha = options.alphaA});
    glow->xScale = options.startScale.x;
    glow->yScale = options.startScale.y;

    // The glow brightens for 60 of the default 200 ms and fades for the other 140, while one
    // stretch spans the whole time. `transitionPoint` has to lie between 0 and 1, or one of the
    // two parts gets a negative length.
    const Millis rise = options.time * options.transitionPoint;
    engine::Scope& scope = glow->scope();
    scope.transition(glow, {.alpha = options.alphaB, .time = rise, .delay = options.delay});
    scope.transition(glow, {.alpha = options.alphaA, .time = options.time - rise, .delay = options.delay + rise});
    scope.transition(
        glow,
        {.xScale = options.endScale.x, .yScale = options.endScale.y, .time = options.time, .delay = options.delay});
    removeAfter(*glow, options.delay + options.time);
    return options.delay + options.time;
}

void particleBurst(GameUi& ui, Group& particleGroup, const BurstOptions& options) {
    // Without children the sector below would divide by zero. The group is then left in place, not
    // removed.
    if (particleGroup.children().empty()) {
        ui.log.line("Expects a table of particles!");
        return;
    }

    const double sector = 360.0 / static_cast<double>(particleGroup.children().size());
    const Millis grow = options.time * options.timeBias;
    engine::Scope& scope = particleGroup.scope();
    int number = 0;
    for (const Ref<Node>& particle : particleGroup.children()) {
        // Each child gets its own sector, with a random shift of up to half of it. Eight children
        // have 45 degrees each and shift by at most 22, so they spread all round without trading
        // places.
        const double angle = sector * ++number + drawAround(ui.random, sector / 2);
        const Vec2 offset =
            findXYPointAroundCircle(angle, options.distanceOffset + drawAround(ui.random, options.distanceVariation));
        // Taken before `translate`, which moves the particle. With `distanceToTravel` at 0.25 it
        // starts three quarters of the way out and covers the rest; at 1 it starts where it was
        // built.
        const Vec2 target = particle->position() + offset;
        particle->translate(offset * (1 - options.distanceToTravel));
        particle->setScale(options.scaleA);
        particle->alpha = options.alphaA;

        scope.transition(particle,
                         {.scale = options.scaleB, .alpha = options.alphaB, .time = grow, .delay = options.delay});
        scope.transition(particle, {.scale = options.scaleA,
                                    .alpha = options.alphaA,
                                    .time = options.time - grow,
                                    .delay = options.delay + grow});
        scope.transition(
            particle, {.position = target, .time = options.time, .delay = options.delay, .easing = options.transition});
    }
    removeAfter(particleGroup, options.delay + options.time);
}

}  // namespace kit
