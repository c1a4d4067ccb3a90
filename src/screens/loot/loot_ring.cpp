/*
 * Keeps one entry for each kind of drop and works out its place from its index and the number of
 * kinds. releaseDrop either adds an entry, which sends the whole ring to new places, or raises the
 * count of a known one and flies a short-lived copy to it. The group's origin is the middle, so
 * new pictures start there without a position, and drawIn brings the entries back to it.
 */
#include "screens/loot/loot_ring.h"

#include <algorithm>

#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "kit/images.h"

namespace loot {
namespace {

using kit::Fx;
using model::LootDrop;

// Up to six kinds stand 60 degrees apart; from the seventh on the ring closes up.
constexpr std::size_t fewestSlots = 6;
constexpr double radius = 125;

constexpr Vec2 lootQuantityTextXY{35, 25};
constexpr double quantityFontSize = 24;
constexpr double quantityRestScale = 0.2;
constexpr double quantityPulseScale = 1.5;
constexpr Millis pulseRiseTime = 125ms;
constexpr Millis pulseFallTime = 375ms;
// Ends 33 ms before the copy's flight of 500 ms does, when the copy already lies almost on its
// entry.
constexpr Millis copyLife = 467ms;

constexpr Millis lootTransitionToBackpackDelay = 300ms;
constexpr Millis lootTransitionToBackpackTime = 500ms;
constexpr double drawnInScale = 0.5;

/// Keeps the count close to a picture that is narrower or wider than most.
double countNudge(LootDrop drop) {
    switch (drop) {
        case LootDrop::recipe:
        case LootDrop::gold:
        case LootDrop::bone:
        case LootDrop::cloth:
            return -10;
        case LootDrop::iron:
            return -5;
        case LootDrop::pelt:
            return 6;
        case LootDrop::rock:
            return 3;
        default:
            return 0;
    }
}

engine::Transition flightTo(Vec2 place) {
    return {.position = place, .time = LootRing::lootMoveToAngleIndexTime, .easing = Ease::inOutCubic};
}

}  // namespace

LootRing::LootRing(Group& parent, GameUi& ui, Vec2 lootCenterXY) : Group(parent), ui_(ui) {
    setPosition(lootCenterXY);
}

void LootRing::releaseDrop(LootDrop drop) {
    const auto known = std::ranges::find(lootCircle_, drop, &LootCircleEntry::id);
    if (known == lootCircle_.end()) {
        addKind(drop);
    } else {
        countAgain(known - lootCircle_.begin());
    }
    ui_.sound.playBeforeEnd(Fx::zoomIn01, lootMoveToAngleIndexTime);
}

Millis LootRing::drawIn() {
    Millis start{0};
    for (const LootCircleEntry& entry : lootCircle_) {
        // Added before use, so even the first entry waits. Three entries start at 300, 600 and 900
        // ms; the last arrives at 1400, and the method returns 1500.
        start += lootTransitionToBackpackDelay;
        scope().transition(entry.group, {.position = Vec2{},
                                         .scale = drawnInScale,
                                         .alpha = 0,
                                         .time = lootTransitionToBackpackTime,
                                         .delay = start,
                                         .easing = Ease::inOutCubic});
        ui_.sound.playAfter(Fx::itemSlideDown01, start);
    }
    return start + lootTransitionToBackpackDelay * 2;
}

void LootRing::addKind(LootDrop drop) {
    const Ref<Group> group = addGroup();
    buildImageObject(ui_, *group, kit::imageOf(drop));
    const Ref<kit::Label> count = textWithEffects(ui_, *group,
                                                  {.text = "1",
                                                   .position = lootQuantityTextXY + Vec2{countNudge(drop), 0},
                                                   .fontSize = quantityFontSize,
                                                   .color = kit::colors::greyText});
    // A single drop shows no number. The label waits, small and clear, until countAgain makes it
    // visible at the second drop.
    count->alpha = 0;
    count->setScale(quantityRestScale);
    lootCircle_.push_back({.id = drop, .group = group, .quantityText = count});

    // The new entry is already in the list, so placeOf counts it: each older kind moves on by a
    // slot while the new one flies to the free place. A seventh kind also narrows the steps.
    for (std::size_t index = 0; index < lootCircle_.size(); ++index) {
        scope().transition(lootCircle_[index].group, flightTo(placeOf(index)));
    }
}

void LootRing::countAgain(std::size_t index) {
    LootCircleEntry& entry = lootCircle_[index];
    // Raised before it is written, so the second drop of a kind shows 2.
    entry.quantityText->setText(std::to_string(++entry.quantity));
    entry.quantityText->alpha = 1;
    scope().transition(entry.quantityText,
                       {.scale = quantityPulseScale, .time = pulseRiseTime, .easing = Ease::inOutExpo});
    // Waits for the rise to finish: up from 0 to 125 ms, down until 500, the moment the flight of
    // the copy would end.
    scope().transition(entry.quantityText,
                       {.scale = 1, .time = pulseFallTime, .delay = pulseRiseTime, .easing = Ease::inOutExpo});

    const Ref<Image> copy = buildImageObject(ui_, *this, kit::imageOf(entry.id));
    scope().transition(copy, flightTo(placeOf(index)));
    scope().after(copyLife, [copy] { copy.remove(); });
}

/// The newest kind lies straight to the right, and the older ones follow clockwise.
Vec2 LootRing::placeOf(std::size_t index) const {
    const auto slots = static_cast<double>(std::max(lootCircle_.size(), fewestSlots));
    // Needs an index within the list, or the unsigned subtraction wraps. With three kinds, index 2
    // lies at 0 degrees, index 1 at 60 and index 0 at 120; with eight kinds the steps are 45
    // degrees.
    const auto newerKinds = static_cast<double>(lootCircle_.size() - 1 - index);
    return kit::findXYPointAroundCircle(newerKinds * 360 / slots, radius);
}

}  // namespace loot
