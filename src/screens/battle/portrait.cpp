/*
 * Shows one raider's state and plays its reactions. show() takes a MeterChange that says what
 * happened, reads the current values from the battle state and passes them to the card, so the
 * state must be up to date before the call. Movements act on body_, while the stars and the arrow
 * are attached to the portrait itself and stay put.
 */
#include "screens/battle/portrait.h"

#include "kit/effects.h"
#include "kit/game_ui.h"
#include "kit/popup.h"
#include "screens/battle/looks.h"

namespace battle {
namespace {

constexpr model::EnumMap<Raider, Vec2> starsCentre{{{3, -20}, {7, -20}, {4, -20}}};
constexpr Vec2 arrowOffset{30, -30};
constexpr double arrowTurn = 45;
constexpr double bumpHeight = 10;
constexpr double shakeDepth = 12;
constexpr double joltDistance = 15;
constexpr Flash hitFlash{.brightness = 0.2, .rise = 180ms, .fall = 420ms};
constexpr Flash staminaFlash{.brightness = 0.8, .rise = 180ms, .fall = 420ms};
constexpr kit::CollapseOptions revivalBurst{.particleCount = 15,
                                            .delay = 5ms,
                                            .distanceFromCenter = 45,
                                            .distanceVariation = {-25, 10},
                                            .spawnFieldWidthHeight = {0, 0}};

}  // namespace

Portrait::Portrait(Group& parent, const Context& context, Raider raider)
    : Group(parent), context_(context), raider_(raider), body_(addGroup()) {
    const model::InventoryItem& weapon = context.state.playerInfo.inventory.equipped[model::GearType::weapon][raider];
    preview_ = body_->add<HitPatternPreview>(context.ui, raider, weapon.hitPattern);
    card_ = body_->add<RaiderCard>(context.ui, raider);
}

void Portrait::show(const model::MeterChange& change) {
    // Comes before the shake below. A raider felled by this blow is already grey by then, so
    // flash() skips the card and only the movement shows.
    if (change.fell || change.revived) {
        card_->setFallen(change.fell);
        stars_.remove();
    }
    if (change.fell && stats().knockoutHealth > 0) {
        stars_ = add<KnockoutStars>(context_.ui);
        stars_->setPosition(starsCentre[raider_]);
    }
    if (change.struck) {
        shake();
    }
    if (change.healthMoved) {
        card_->health->glideTo(stats().health.missingFraction(),
                               context_.ui.tuning.tileGame.characterStatusReductionPeriod, change.fromFull);
    }
    // A revival needs this even if the stamina did not move: setFallen() forced the bar into view,
    // and jumpTo() hides it again if nothing is missing.
    if (change.staminaMoved || change.revived) {
        card_->stamina->jumpTo(stats().stamina.missingFraction());
    }
    if (change.refreshed) {
        flash(*card_->staminaBase, staminaFlash);
        flash(*card_->stamina, staminaFlash);
    }
}

void Portrait::bump() {
    body_->cancelTransitions();
    body_->setPosition({});
    // Rises by 10 in 150 ms and then snaps home, with no glide down.
    scope().transition(body_, {.y = -bumpHeight, .time = 150ms, .easing = Ease::outCubic, .onComplete = [this] {
                                   body_->setPosition({});
                               }});
}

void Portrait::flashEmptyStamina() {
    if (stats().isAlive && context_.ui.tuning.inputVars.useAdvancedGraphicsFeatures) {
        for (engine::Shape* part : std::initializer_list<engine::Shape*>{&*card_->staminaBase, &*card_->stamina}) {
            flash(*part, {.brightness = 0.7, .rise = 90ms, .fall = 210ms});
            // The first flash takes 90 + 210 = 300 ms, so this weaker one begins just as it ends.
            flash(*part, {.brightness = 0.4, .rise = 90ms, .fall = 210ms, .delay = 300ms});
        }
    }
}

void Portrait::burst() {
    kit::particleCollapse(context_.ui, *this, revivalBurst);
}

void Portrait::jolt() {
    const double side = context_.ui.random.between(0, 1) == 0 ? -1 : 1;
    springBack(*body_, {side * joltDistance, 0}, {.time = 275ms, .easing = Ease::outBounce});
}

void Portrait::setStarsPaused(bool paused) {
    // There are stars only while a raider is knocked out with knockoutHealth above 0.
    if (stars_) {
        stars_->setPaused(paused);
    }
}

void Portrait::addArrow() {
    // Mirrors the arrow for the blue raider: x = -30 and a turn of -45 rather than 30 and 45.
    const double side = raider_ == Raider::blue ? -1 : 1;
    arrow_.remove();
    arrow_ = kit::buildTutorialArrow(
        context_.ui, *this,
        {.position = {side * arrowOffset.x, arrowOffset.y}, .rotation = side * arrowTurn, .arrowRotation = 180});
    // Raises the whole portrait, so that its neighbours do not cover the arrow.
    toFront();
}

void Portrait::shake() {
    // Each direct child of the card has to be a Shape for this cast.
    for (const Ref<engine::Node>& part : card_->children()) {
        flash(*part.as<engine::Shape>(), hitFlash);
    }
    // Drops by 12 at once, rests there for 100 ms and is home after 600 ms, just as the hit flash
    // ends.
    springBack(*body_, {0, shakeDepth}, {.time = 500ms, .delay = 100ms, .easing = Ease::inSine});
}

}  // namespace battle
