/*
 * Carries out sales and purchases of the currency or material in the right panel, then shows them
 * with flying pictures. `sellItem` and `buyItem` look up the terms, let `trade` change and save
 * the player's stock, start the show and refresh the view last. The stock is therefore final
 * before the first coin moves. Gold bought with platinum streams under a lock that grows with the
 * number of coins, and is counted in `goldInFlight`; trades of materials hold the lock only
 * briefly.
 */
#include "screens/backpack/trader.h"

#include "base/easing.h"
#include "kit/game_ui.h"
#include "screens/backpack/counter_panel.h"
#include "screens/backpack/guides.h"

namespace backpack {
namespace {

using kit::Fx;

constexpr Millis coinSpacing = 200ms;
/// From a coin's start to its clink.
constexpr Millis clinkDelay = 250ms;
constexpr Vec2 paidCoinOffset{26, 0};
constexpr Vec2 paidCoinFall{0, 100};

// The A look is the start and the end of a flight, the B look its middle. With the defaults a
// picture changes for 60 ms, holds its B look for 180 ms and changes back in the last 60.
struct FlyLootOptions {
    Millis time = 300ms;
    Ease transitionX = Ease::inBack;
    Ease transitionY = Ease::inBack;
    /// Shares of `time` in which the picture goes from its A look to its B look, and at the end back.
    double fadeInTime = 0.2;
    double fadeOutTime = 0.2;
    double scaleA = 0.3;
    double scaleB = 0.7;
    double alphaA = 0;
    double alphaB = 1;
};

constexpr FlyLootOptions paidCoin{};
constexpr FlyLootOptions streamedCoin{.time = 700ms,
                                      .transitionX = Ease::inOutSine,
                                      .transitionY = Ease::inOutSine,
                                      .fadeInTime = 0.05,
                                      .fadeOutTime = 0.1,
                                      .scaleA = 0.7,
                                      .scaleB = 0.85};
constexpr FlyLootOptions bouncingCoin{.time = 700ms,
                                      .transitionX = Ease::inOutSine,
                                      .transitionY = Ease::outBounce,
                                      .fadeInTime = 0.05,
                                      .fadeOutTime = 0.1,
                                      .scaleA = 0.7};
// Takes the whole flight to shrink and fade to half, and with no fade-out it is removed in that
// state.
constexpr FlyLootOptions boughtMaterial{
    .fadeInTime = 1, .fadeOutTime = 0, .scaleA = 1.75, .scaleB = 0.85, .alphaA = 1, .alphaB = 0.5};

void flyLootIcon(BackpackView& view, LootDrop picture, Vec2 from, Vec2 to, Millis delay, const FlyLootOptions& flight) {
    const Ref<Image> icon = buildImageObject(view.ui, *view.effects, kit::imageOf(picture),
                                             {.position = from, .scale = flight.scaleA, .alpha = flight.alphaA});
    engine::Scope& scope = icon->scope();
    scope.transition(
        icon,
        {.scale = flight.scaleB, .alpha = flight.alphaB, .time = flight.time * flight.fadeInTime, .delay = delay});
    if (flight.fadeOutTime > 0) {
        scope.transition(icon, {.scale = flight.scaleA,
                                .alpha = flight.alphaA,
                                .time = flight.time * flight.fadeOutTime,
                                .delay = delay + flight.time * (1 - flight.fadeOutTime)});
    }
    scope.transition(icon, {.x = to.x, .time = flight.time, .delay = delay, .easing = flight.transitionX});
    // The icon's other transitions are over by `delay + flight.time` too, so the end of this one
    // can remove it.
    scope.transition(
        icon,
        {.y = to.y, .time = flight.time, .delay = delay, .easing = flight.transitionY, .onComplete = [&flown = *icon] {
             flown.remove();
         }});
}

}  // namespace

void Trader::sellItem() {
    // Both `value()` calls throw when empty: a counter must be selected, and it must be one with
    // terms of sale.
    const LootDrop counter = view_.selection.counter.value();
    const model::Trade terms = saleOf(counter, view_.ui.tuning.purchasedItemsVars).value();
    if (!trade(terms)) {
        return;
    }
    if (counter == LootDrop::platinum) {
        streamGold(terms.quantity, panelIcon(), view_.grid.coinPosition(LootDrop::gold));
    } else {
        showMaterialSale(terms.quantity);
    }
    // Comes after `streamGold` has raised `goldInFlight`, so the refresh finds the coins on their
    // way already counted there.
    view_.refresh();
}

void Trader::buyItem() {
    GameUi& ui = view_.ui;
    const LootDrop counter = view_.selection.counter.value();
    const std::optional<model::Trade> terms = purchaseOf(counter, ui.tuning.purchasedItemsVars);
    // A counter without terms cannot be bought here, so the tap leaves for the shop: platinum for
    // the currency list, the others for the items.
    if (!terms) {
        ui.gotoScene(kit::scenes::itemStore, kit::Change::back,
                     {.itemsToLoad = counter == LootDrop::platinum ? kit::ShopList::currency : kit::ShopList::items});
        return;
    }
    const bool buysGold = counter == LootDrop::gold;
    if (!trade(*terms)) {
        buysGold ? guides_.lacksPlatinum() : guides_.changeGold();
        return;
    }
    if (buysGold) {
        ui.logAnalytics(model::event::ItemBought{.item = model::ShopItem::gold});
        streamGold(terms->quantity, view_.grid.coinPosition(LootDrop::platinum), panelIcon());
    } else {
        showMaterialPurchase(*terms);
    }
    view_.refresh();
}

bool Trader::trade(const model::Trade& terms) {
    if (!makeTrade(view_.ui.playerInfo, terms, view_.ui.log)) {
        return false;
    }
    view_.saveOutsideTutorial();
    return true;
}

void Trader::streamGold(int coins, Vec2 from, Vec2 to) {
    const Millis time = coinSpacing * coins;
    view_.lock.holdFor(time);
    view_.goldInFlight += coins;
    for (int coin = 0; coin < coins; ++coin) {
        // The starts bunch at both ends of the stream and spread in its middle. Ten coins have
        // 2000 ms: coin 1 starts at about 49 ms, coin 5 at 1000 and coin 9 at about 1951.
        const Millis start{base::easeInOutSine(coin, 0, time.count(), coins)};
        flyLootIcon(view_, LootDrop::gold, from, to, start, streamedCoin);
        // A coin leaves `goldInFlight` at its clink, 250 ms after its start, and the needs are
        // shown anew each time to keep up with the gold.
        view_.effects->scope().after(start + clinkDelay, [this] {
            --view_.goldInFlight;
            view_.showIngredientNeeds();
            view_.ui.sound.play(Fx::coin01);
        });
    }
}

void Trader::showMaterialSale(int coins) {
    // Holds for one spacing however many coins fly: with three, the last starts at 400 ms, after
    // this hold has ended.
    view_.lock.holdFor(coinSpacing);
    for (int coin = 0; coin < coins; ++coin) {
        const Millis start = coinSpacing * coin;
        flyLootIcon(view_, LootDrop::gold, panelIcon(), view_.grid.coinPosition(LootDrop::gold), start, bouncingCoin);
        view_.ui.sound.playAfter(Fx::coin01, start + clinkDelay);
    }
}

void Trader::showMaterialPurchase(const model::Trade& terms) {
    view_.lock.holdFor(coinSpacing);
    view_.ui.sound.play(Fx::item01);
    flyLootIcon(view_, terms.received, panelIcon(), panelIcon(), 0ms, boughtMaterial);
    const Vec2 till = panel().buyButtonGroup->localToContent() + paidCoinOffset;
    for (int coin = 0; coin < terms.price; ++coin) {
        flyLootIcon(view_, LootDrop::gold, till, till + paidCoinFall, coinSpacing * coin, paidCoin);
    }
}

// A `CounterPanel` has to stand on the right, as the result is dereferenced.
CounterPanel& Trader::panel() const {
    return *view_.descriptors.panel<CounterPanel>(Side::right);
}

Vec2 Trader::panelIcon() const {
    return panel().itemIconGroup->localToContent();
}

}  // namespace backpack
