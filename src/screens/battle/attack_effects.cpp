/*
 * Turns the results of an attack, a combo release or a monster's volley into short animations over
 * the board, the monsters and the raiders' portraits. The outcomes are already decided: the
 * fight's state is only read here, for the combo step, the current target and the size of the
 * wave. Hits from tiles and from combos share one path, a burst where they start and a cube thrown
 * at the target. Most effects live in a group from `addEffect` that removes itself after a set
 * life, so that life has to cover everything played inside it.
 */
#include "screens/battle/attack_effects.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "base/text.h"
#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "kit/images.h"

namespace battle {
namespace {

namespace colors = kit::colors;
using Kind = model::TileOutcome::Kind;

// Entries stand in the order of `ColorCode`; the first one is left empty.
constexpr model::EnumMap<ColorCode, Color> cubeTints{{{},
                                                      colors::attackCubeSpriteRed,
                                                      colors::attackCubeSpriteGreen,
                                                      colors::attackCubeSpriteBlue,
                                                      colors::attackCubeSpriteYellow}};
constexpr model::EnumMap<Raider, Color> damageColors{{colors::redText, colors::greenText, colors::blueText}};
constexpr double damageFontSize = 20;

constexpr Millis cubeSpinTime = 500ms;
/// The tiles of one group set off within this time of each other.
constexpr Millis staggerTime = 200ms;
// These times count from the start of one cube's flight: it reaches the top of its arc at 300 ms
// and the target at 400 ms, vanishes at 470 ms, and its number jumps away from 600 to 900 ms.
constexpr Millis arcTime = 300ms;
constexpr Millis flightTime = 400ms;
constexpr Millis vanishTime = 470ms;
constexpr Millis effectTime = 600ms;
constexpr Millis shortEffectTime = 300ms;
constexpr Millis flinchDelay = 337ms;

constexpr int hitScatterX = 20;
constexpr int hitScatterY = 40;
/// How far a cube may swing aside, for waves of one, two and three monsters.
constexpr std::array widestArc{95, 80, 50};
constexpr double glowGrowthPerStep = 0.15;
constexpr double textJump = 50;
constexpr double missDrop = 140;
constexpr double strikeRise = 35;
constexpr Vec2 comboCentre{kit::contentCentre.x, 485};
constexpr int comboScatterPerStep = 15;
constexpr int longComboStep = 4;

}  // namespace

// Positions of portraits and monsters are used below as coordinates in this group, so all of them
// must share one origin.
AttackEffects::AttackEffects(Group& parent, const Context& context, Ref<Hud> hud, Ref<WaveView> wave)
    : Group(parent), context_(context), ui_(context.ui), hud_(std::move(hud)), wave_(std::move(wave)) {}

void AttackEffects::show(const model::GroupAttack& attack) {
    // A colour that belongs to no raider takes the yellow path.
    if (const std::optional<Raider> raider = model::raiderOf(attack.color)) {
        showColoured(attack, *raider);
    } else {
        showYellow(attack);
    }
}

void AttackEffects::show(const model::ComboRelease& release) {
    const int steps = static_cast<int>(release.comboSlots.size());
    // Grows by 15 for each step up to three: 15, 30, then 45 for all longer combos.
    const int scatter = comboScatterPerStep * std::min(steps, 3);
    for (const model::ComboHit& hit : release.hits) {
        const Vec2 point =
            comboCentre + kit::findXYPointAroundCircle(ui_.random.between(1, 360), ui_.random.between(21, 70));
        // Higher slots set off earlier. In a combo of four steps, slot 2 gives 0.5 and a delay of
        // 200 * 0.5 * 2.5 = 250 ms, while slot 4 starts at once. The division needs at least one
        // combo slot whenever there are hits.
        const double fraction = static_cast<double>(hit.slot) / steps;
        // The flash is not delayed, so all the points light up together while the hits follow one
        // by one.
        flashComboPoint(point);
        animateHit(
            {.from = point + Vec2{either(ui_.random.between(0, scatter)), either(ui_.random.between(0, scatter))},
             .raider = hit.raider,
             .damage = hit.damage,
             .fraction = fraction,
             .delay = staggerTime * (1 - fraction) * (steps >= longComboStep ? 2.5 : 2),
             .glowScale = 3,
             .glowTime = 450ms,
             .particles = 10,
             .burst = {.distanceOffset = 100, .distanceVariation = 50}});
    }
}

void AttackEffects::show(const model::Volley& volley) {
    for (const model::Blow& blow : volley.blows) {
        animateStrike(blow);
    }
    // One lunge for the whole volley, however many blows it has, and none if it is empty or the
    // current target has no view.
    if (const Ref<TargetView> monster = wave_->monster(context_.state.currentTarget);
        monster && !volley.blows.empty()) {
        monster->lunge();
    }
}

void AttackEffects::showColoured(const model::GroupAttack& attack, Raider raider) {
    const int step = context_.state.combo.comboStep();
    // A double, so that `number / size` below is not cut to a whole number.
    const double size = static_cast<double>(attack.tiles.size());
    hud_->portrait(raider).flashHitPatternPreview(static_cast<int>(size));
    double fraction = 0.5;
    int number = 0;
    for (const model::TileOutcome& tile : attack.tiles) {
        const Vec2 at = context_.geometry.centreOf(tile.cell);
        ++number;
        if (tile.kind == Kind::hit) {
            // Switches between 1 and 0.5, beginning with 1, so successive hits set off after 0,
            // 100, 0, 100 ms and so on. Misses and tiles without a hit leave it alone.
            fraction = 1.5 - fraction;
            // The burst grows with the combo: at step 2 the glow starts at 2 * 1.3 = 2.6, with 9
            // particles at an offset of 42.
            animateHit({.from = at,
                        .raider = raider,
                        .damage = tile.damage,
                        .fraction = fraction,
                        .delay = staggerTime * (1 - fraction),
                        .glowScale = 2 * (1 + glowGrowthPerStep * step),
                        .particles = 7 + step,
                        .burst = {.distanceOffset = 36.0 + 3 * step, .scaleB = 0.45}});
        } else if (tile.kind == Kind::miss) {
            animateMiss(at, raider);
        } else {
            // `number` counts every tile of the group, whatever its kind, so later tiles go
            // sooner: of four, the first waits 150 ms and the last not at all.
            animateNoHit(at, attack.color, staggerTime * (1 - number / size));
        }
    }
}

void AttackEffects::showYellow(const model::GroupAttack& attack) {
    std::vector<Cell> cells;
    for (const model::TileOutcome& tile : attack.tiles) {
        cells.push_back(tile.cell);
        // Such a tile gets this shrinking cube as well as the flash that every tile of the group
        // gets below.
        if (tile.kind == Kind::noHit) {
            animateNoHit(context_.geometry.centreOf(tile.cell), ColorCode::yellow, 0ms);
        }
    }
    // The order of the cells sets the order of the flashes, which run from the last cell to the
    // first: with four cells the delays are 150, 100, 50 and 0 ms.
    std::ranges::sort(cells);
    double number = 0;
    for (const Cell cell : cells) {
        animateYellowTile(context_.geometry.centreOf(cell),
                          staggerTime * (1 - ++number / static_cast<double>(cells.size())));
    }
}

// Shows the burst at the starting point in any case, but throws a cube only if the current target
// has a view.
void AttackEffects::animateHit(const Hit& hit) {
    const ColorCode color = model::colorCodeOf(hit.raider);
    const Ref<Group> effect = addEffect(hit.from, hit.delay + hit.glowTime);
    // `hit` is a reference, but capturing by `=` copies the object behind it, so the callback can
    // run after the caller's temporary is gone.
    effect->scope().after(hit.delay, [=, this] {
        effect->scope().transition(
            addGlow(*effect, color, hit.glowScale),
            {.scale = 2 * hit.glowScale, .alpha = 0, .time = hit.glowTime, .easing = Ease::outExpo});
        // Inside the effect's group, so the particles disappear with it when the glow has faded.
        const Ref<Group> particles = effect->addGroup();
        for (int particle = 0; particle < hit.particles; ++particle) {
            addCube(*particles, color);
        }
        kit::particleBurst(ui_, *particles, hit.burst);
    });

    hud_->portrait(hit.raider).bump();
    if (const Ref<TargetView> monster = wave_->monster(context_.state.currentTarget)) {
        // The target and its position are taken now, not when the delayed cube sets off. The
        // scatter keeps several cubes from landing on one spot.
        throwCube(hit, monster->position() + Vec2{either(ui_.random.between(0, hitScatterX)),
                                                  either(ui_.random.between(0, hitScatterY))});
        // Runs in the monster's own scope, apart from the life of the effect.
        monster->scope().after(flinchDelay + staggerTime * hit.fraction,
                               [monster, strength = hit.fraction] { monster->flinch(strength); });
    }
}

void AttackEffects::throwCube(const Hit& hit, Vec2 target) {
    // The group stands on the target, so inside it the target is the origin and the cube starts at
    // `from - target`. Its life is the delay plus 900 ms, enough for the number, which outlasts
    // the cube.
    const Ref<Group> effect = addEffect(target, hit.delay + effectTime + shortEffectTime);
    engine::Scope& time = effect->scope();
    const Ref<Image> cube = addCube(*effect, model::colorCodeOf(hit.raider));
    cube->setPosition(hit.from - target);
    // An empty wave counts as one monster and more than three count as three, which keeps the
    // index inside the table. More monsters mean a narrower swing, at least 10 to either side.
    const auto monsters = std::clamp<std::size_t>(context_.state.waveMonsters.size(), 1, widestArc.size());
    // A tenth of the way is left at this point. A cube that starts 300 below the target is 30
    // below it after 300 ms and covers the rest in 100 ms.
    const Vec2 apex = cube->position() / 10 + Vec2{either(ui_.random.between(10, widestArc[monsters - 1])), 0};
    // x and y move in separate transitions because x has its own easing, which bends the path.
    time.transition(cube, {.x = apex.x, .time = arcTime, .delay = hit.delay, .easing = Ease::outSine});
    time.transition(cube, {.y = apex.y, .time = arcTime, .delay = hit.delay});
    time.transition(cube, {.position = Vec2{}, .time = flightTime - arcTime, .delay = hit.delay + arcTime});
    // Relative, because `addCube` has already given the cube a random angle.
    time.transition(
        cube, {.rotation = either(ui_.random.between(0, 100)), .delta = true, .time = flightTime, .delay = hit.delay});
    time.after(hit.delay + vanishTime, [cube] { cube.remove(); });

    // The raiders' text colours are dark, so their numbers need a light edge to stand out from the corridor.
    time.after(hit.delay + flightTime, [=, this] {
        // The number appears as the cube lands, stands still for 200 ms, and then jumps 50 in a
        // random direction.
        effect->scope().transition(addDamageText(*effect, hit.damage, damageColors[hit.raider], colors::whiteText),
                                   {.position = kit::findXYPointAroundCircle(ui_.random.between(1, 360), textJump),
                                    .time = shortEffectTime,
                                    .delay = effectTime - flightTime,
                                    .easing = Ease::outCubic});
    });
}

// The cube falls from its tile instead of flying, and fades in the last 130 ms of the 600. Misses
// are not staggered.
void AttackEffects::animateMiss(Vec2 at, Raider raider) {
    const ColorCode color = model::colorCodeOf(raider);
    const Ref<Group> effect = addEffect(at, effectTime);
    effect->scope().transition(addGlow(*effect, color, 1),
                               {.scale = 2, .alpha = 0, .time = effectTime, .easing = Ease::outExpo});
    const Ref<Image> cube = addCube(*effect, color);
    effect->scope().transition(cube, {.y = missDrop, .time = effectTime, .easing = Ease::inBack});
    effect->scope().transition(cube, {.alpha = 0, .time = effectTime - vanishTime, .delay = vanishTime});
    hud_->portrait(raider).flashEmptyStamina();
}

void AttackEffects::animateNoHit(Vec2 at, ColorCode color, Millis delay) {
    const Ref<Group> effect = addEffect(at, delay + shortEffectTime);
    // The cube is in view from the start, and during the delay it waits at full size before it
    // shrinks with half a turn.
    addCube(*effect, color);
    effect->scope().transition(effect,
                               {.scale = 0.3, .rotation = either(180), .time = shortEffectTime, .delay = delay});
}

void AttackEffects::animateYellowTile(Vec2 at, Millis delay) {
    // Everything is built inside the callback, so nothing shows on the tile until its turn comes.
    scope().after(delay, [=, this] {
        const Ref<Group> effect = addEffect(at, shortEffectTime);
        engine::Scope& time = effect->scope();
        const Ref<Image> glow = addGlow(*effect, ColorCode::yellow, 0.7);
        glow->alpha = 0;
        // The glow grows for the whole 300 ms, while its alpha rises in the first half and falls
        // in the second.
        time.transition(glow, {.scale = 2, .time = shortEffectTime});
        time.transition(glow, {.alpha = 1, .time = shortEffectTime / 2});
        time.transition(glow, {.alpha = 0, .time = shortEffectTime / 2, .delay = shortEffectTime / 2});
        const Ref<Image> cube = addCube(*effect, ColorCode::yellow);
        cube->setScale(0.3);
        time.transition(cube, {.scale = 0.8, .time = shortEffectTime, .easing = Ease::outBack});

        // Beside the effect's group, not in it, as there the stars would be cut off after 300 ms.
        const Ref<Group> stars = addGroup(at);
        for (int star = 6 + context_.state.combo.comboStep(); star > 0; --star) {
            kit::buildImageObject(ui_, *stars, {"dungeonInterface", "star"});
        }
        kit::particleBurst(ui_, *stars, {.distanceOffset = 28, .distanceVariation = 10, .distanceToTravel = 0.5});
    });
}

void AttackEffects::animateStrike(const model::Blow& blow) {
    const Ref<Group> effect = addEffect(context_.geometry.centreOf(blow.from), effectTime);
    addCube(*effect, model::colorCodeOf(blow.raider));
    effect->setScale(0.3);
    // Moves the whole group, whose y is a position on the board, so the rise is taken from its
    // present y.
    effect->scope().transition(effect, {.y = effect->y - strikeRise,
                                        .scale = 1.3,
                                        .rotation = either(ui_.random.between(0, 100)),
                                        .time = effectTime,
                                        .easing = Ease::outSine});
    effect->scope().transition(effect, {.alpha = 0, .time = effectTime - vanishTime, .delay = vanishTime});

    // Blows on the same raider are shown at once, so their numbers are spread around the portrait
    // to be readable.
    const Vec2 scatter{either(ui_.random.between(0, 45)), either(ui_.random.between(0, 20))};
    const Ref<Group> number = addEffect(hud_->portrait(blow.raider).position() + scatter, effectTime);
    number->scope().transition(addDamageText(*number, blow.damage, colors::yellowText, colors::black),
                               {.y = -textJump, .time = effectTime, .easing = Ease::inCubic});
}

void AttackEffects::flashComboPoint(Vec2 at) {
    // The glow grows to 0.6 in the first half, then to full size while it fades in the second; the
    // group's life is exactly both halves.
    constexpr Millis half = 200ms;
    const Ref<Group> effect = addEffect(at, 2 * half);
    const Ref<Image> glow = kit::buildImageObject(ui_, *effect, {"inventory", "brightGlow"}, {.scale = 0.2});
    effect->scope().transition(glow, {.scale = 0.6, .time = half, .easing = Ease::inCubic});
    effect->scope().transition(glow, {.scale = 1, .alpha = 0, .time = half, .delay = half, .easing = Ease::outCubic});
}

// Whatever is still playing in the group when `life` runs out is cut off with it, so count any
// delay into it.
Ref<Group> AttackEffects::addEffect(Vec2 position, Millis life) {
    const Ref<Group> effect = addGroup(position);
    effect->scope().after(life, [effect] { effect.remove(); });
    return effect;
}

Ref<Image> AttackEffects::addCube(Group& effect, ColorCode color) {
    const engine::Sheet& sheet = ui_.art.sheet("dungeonInterface", "attackCubeSprite");
    std::vector<int> frames(sheet.frames.size());
    // Frames are numbered from 1. Playing them backwards, for about half of the cubes, makes those
    // spin the other way.
    std::iota(frames.begin(), frames.end(), 1);
    if (either(1) < 0) {
        std::ranges::reverse(frames);
    }
    const Ref<engine::Sprite> cube = effect.add<engine::Sprite>(sheet);
    cube->play({.frames = std::move(frames), .time = cubeSpinTime});
    cube->rotation = ui_.random.between(1, 360);
    cube->fill = cubeTints[color];
    return cube;
}

Ref<Image> AttackEffects::addGlow(Group& effect, ColorCode color, double scale) {
    // Added to what lies beneath, so the glow brightens the picture and does not cover it.
    return kit::buildImageObject(ui_, effect, {"dungeonInterface", "attackGlowSprite"},
                                 {.scale = scale, .tint = cubeTints[color], .blendMode = engine::BlendMode::add});
}

Ref<kit::Label> AttackEffects::addDamageText(Group& effect, double damage, Color color, Color outline) {
    return kit::textWithEffects(
        ui_, effect,
        {.text = "-" + base::numberText(damage), .fontSize = damageFontSize, .color = color, .outlineColor = outline});
}

// Gives the value a random sign, so that a random distance from 0 up becomes a scatter to both
// sides.
double AttackEffects::either(double value) {
    return ui_.random.between(0, 1) == 0 ? -value : value;
}

}  // namespace battle
