/*
 * Plays the effect for bought goods and returns how long the caller should wait before its next
 * step. `playGoodsEffect` sends stamina to `flyToStaminaMeter` and other goods to `unitBurst`,
 * which schedules one `spawnUnit` for each unit. The returned time is worked out ahead from the
 * constants, so it has to be kept in step with the animations.
 */
#include "screens/shop/goods_effects.h"

#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "kit/images.h"
#include "kit/twinkle_flight.h"

namespace shop {
namespace {

using kit::Fx;

constexpr Millis currencyTime = 300ms;
constexpr Millis slotTime = 500ms;
constexpr Millis slotSpacing = 75ms;
constexpr Millis pauseAfterBurst = 67ms;
constexpr double burstRadius = 50;
constexpr double straightUp = -90;
constexpr double unitStartScale = 0.3;
constexpr double unitFullScale = 0.75;
constexpr double unitEndScale = 0.5;
// With a `slotTime` of 500 ms the fade begins at 300 ms and lasts 200 ms, so it ends together with
// the outward move.
constexpr Millis unitFadeStart = slotTime * 0.6;

/// From the middle of the screen's bottom edge.
constexpr Vec2 staminaMeterOffset{45, -30};
/// The last sparkles are still on their way when the next thing happens.
constexpr Millis flightOverlap = 400ms;

void spawnUnit(GameUi& ui, Group& icon, ShopItem item, Vec2 target) {
    const bool isSlot = item == ShopItem::slots;
    // A unit starts halfway out: for a target of (0, -50) it appears at (0, -25).
    const Ref<Image> unit = buildImageObject(
        ui, icon, isSlot ? kit::ImageId{"inventory", "inventorySlot"} : kit::imageOf(model::LootDrop::gold),
        {.position = target / 2, .scale = unitStartScale, .tint = kit::Color::grey(isSlot ? 0.25 : 1)});
    ui.sound.play(isSlot ? Fx::clicksDown : Fx::coin01);

    unit->scope().transition(unit,
                             {.position = target, .scale = unitFullScale, .time = slotTime, .easing = Ease::outCubic});
    unit->scope().transition(unit, {.scale = unitEndScale,
                                    .alpha = 0,
                                    .time = slotTime - unitFadeStart,
                                    .delay = unitFadeStart,
                                    .easing = Ease::inSine,
                                    .onComplete = [unit] { unit.remove(); }});
}

Millis unitBurst(GameUi& ui, Group& icon, const StorePriceEntry& goods) {
    icon.toFront();
    for (int index = 0; index < goods.quantity; ++index) {
        // The units share the full circle evenly, so five of them stand 72 degrees apart.
        const Vec2 target = kit::findXYPointAroundCircle(index * 360.0 / goods.quantity, burstRadius, straightUp);
        icon.scope().after(currencyTime + slotSpacing * index,
                           [&ui, &icon, item = goods.item, target] { spawnUnit(ui, icon, item, target); });
    }
    // The time until the last unit has faded, plus a pause. Five units give 300 + 75 * 4 + 500 +
    // 67 = 1167 ms; the factor is one less than the quantity because the first unit has no spacing
    // before it.
    return currencyTime + slotSpacing * (goods.quantity - 1) + slotTime + pauseAfterBurst;
}

Millis flyToStaminaMeter(GameUi& ui, Group& layer, const Group& icon) {
    const Vec2 meter = Vec2{kit::contentCentre.x, ui.screen.visibleArea.bottom} + staminaMeterOffset;
    twinkleFlight(ui, layer, {.emissionPointXY = icon.localToContent(), .destinationPointXY = meter});
    ui.sound.play(Fx::fusionAdd01);
    ui.sound.playAfter(Fx::revive01, kit::twinkleFlightTime);
    return kit::twinkleFlightTime - flightOverlap;
}

}  // namespace

Millis playGoodsEffect(GameUi& ui, Group& layer, Group& icon, const StorePriceEntry& goods) {
    return isStamina(goods.item) ? flyToStaminaMeter(ui, layer, icon) : unitBurst(ui, icon, goods);
}

}  // namespace shop
