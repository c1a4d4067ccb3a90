/*
 * Sends one coin picture per unit of gold and platinum to a point near the bottom of the screen. A
 * small count flies in file from the middle, a larger one starts from random places, and each coin
 * removes itself on landing. The take-off times are all fixed at the start, and the sounds and the
 * arrival callback are scheduled from those lists, not from the coins themselves.
 */
#include "screens/shop/coin_flight.h"

#include <algorithm>
#include <array>

#include "kit/game_ui.h"
#include "kit/images.h"

namespace shop {
namespace {

using model::LootDrop;

/// From the middle of the screen's bottom edge.
constexpr Vec2 targetOffset{78, -64};
constexpr double coinScale = 1.2;
constexpr double smallScale = 0.3;
constexpr Millis flightTime = 500ms;

/// This many coins come one by one from the middle; more rain down from all over the screen.
constexpr int mostCoinsInFile = 5;
constexpr Millis fileSpacing = 150ms;
constexpr Millis growTime = 150ms;
constexpr std::array showerEasings{Ease::outBack, Ease::inSine, Ease::inCubic, Ease::linear};

struct Coin {
    Vec2 start;
    Millis takeOff;
    Ease across = Ease::outBack;
    Ease down = Ease::inSine;
};

// Larger packs sound less often per coin: 9 gives a sound to every coin, 10 to every second, 50 to
// every third and 100 to every fourth.
int coinsPerSound(int packQuantity) {
    return packQuantity >= 100 ? 4 : packQuantity >= 50 ? 3 : packQuantity >= 10 ? 2 : 1;
}

Coin showerCoin(GameUi& ui, int packQuantity) {
    const kit::Box& screen = ui.screen.visibleArea;
    const auto easing = [&ui] { return showerEasings[ui.random.between(0, showerEasings.size() - 1)]; };
    const Vec2 start{screen.left + ui.random.fraction() * screen.width(),
                     screen.top + ui.random.fraction() * screen.height()};
    const double height = screen.bottom - start.y;
    // The wait in milliseconds is about the height above the bottom edge, so lower coins tend to
    // leave first. The second part adds a delay that grows near the edge and with the pack: for
    // 100 platinum, a height of 497 gives 497 + 2000 / 500 = 501, and a height of 17 gives 17 +
    // 2000 / 20 = 117. The 3 keeps the divisor above zero at the edge itself.
    return {start, Millis(height + packQuantity * 20 / (height + 3)), easing(), easing()};
}

// Across and down are separate transitions with easings of their own, which bends the path. All of
// them share one delay and one duration, so the coin is removed just as it reaches the target.
void fly(GameUi& ui, const Ref<Image>& image, const Coin& coin) {
    const Vec2 target = Vec2{kit::contentCentre.x, ui.screen.visibleArea.bottom} + targetOffset;
    engine::Scope& scope = image->scope();
    scope.transition(image, {.x = target.x, .time = flightTime, .delay = coin.takeOff, .easing = coin.across});
    scope.transition(image, {.y = target.y, .time = flightTime, .delay = coin.takeOff, .easing = coin.down});
    scope.transition(image, {.scale = smallScale,
                             .time = flightTime,
                             .delay = coin.takeOff,
                             .easing = Ease::inBack,
                             .onStart = [image] { image->isVisible = true; },
                             .onComplete = [image] { image.remove(); }});
}

/// Returns when each coin takes off.
std::vector<Millis> flyCurrencyCoins(GameUi& ui, Group& layer, LootDrop currency, int count, int packQuantity) {
    // Decided for each currency by itself: with 5 platinum and 50 gold, the platinum comes in file
    // while the gold rains down. A count of 0 gives an empty list.
    const bool inFile = count <= mostCoinsInFile;
    std::vector<Millis> takeOffs;
    for (int index = 0; index < count; ++index) {
        // Coins in file keep the default easings of `Coin` and leave 150 ms apart, the fourth at
        // 450 ms.
        const Coin coin = inFile ? Coin{kit::contentCentre, fileSpacing * index} : showerCoin(ui, packQuantity);
        const Ref<Image> image =
            buildImageObject(ui, layer, kit::imageOf(currency), {.position = coin.start, .scale = coinScale});
        if (inFile) {
            // Waiting coins would all lie on one spot in the middle; `fly` shows each as it takes
            // off.
            image->isVisible = false;
        } else {
            image->scope().transitionFrom(image, {.scale = smallScale, .time = growTime, .easing = Ease::outBack});
        }
        fly(ui, image, coin);
        takeOffs.push_back(coin.takeOff);
    }
    return takeOffs;
}

}  // namespace

void flyPackCoins(GameUi& ui, Group& layer, const StorePriceEntry& pack, Action onArrived) {
    const std::vector<Millis> gold = flyCurrencyCoins(ui, layer, LootDrop::gold, pack.bonusQuantity, pack.quantity);
    const std::vector<Millis> platinum = flyCurrencyCoins(ui, layer, LootDrop::platinum, pack.quantity, pack.quantity);
    // Never shorter than the platinum's list, which has `pack.quantity` entries; gold leads only
    // when it has more.
    std::vector<Millis> leading = gold.size() > platinum.size() ? gold : platinum;

    const std::size_t interval = coinsPerSound(pack.quantity);
    // Counts coins from 1: an interval of 3 picks the third, sixth and ninth, each with one sound
    // at take-off and another on landing.
    for (std::size_t number = interval; number <= leading.size(); number += interval) {
        ui.sound.playAfter(kit::Fx::coin01, leading[number - 1]);
        ui.sound.playAfter(kit::Fx::clicksDown, leading[number - 1] + flightTime);
    }
    // Shower coins are listed in random order of take-off, so the times are sorted to find the one
    // that lands as number `pack.quantity`. With 10 platinum and 30 gold that is the tenth gold
    // coin: if it leaves at 400 ms, the callback comes at 900. The pack must hold at least one
    // platinum for that entry to exist.
    std::ranges::sort(leading);
    layer.scope().after(leading.at(pack.quantity - 1) + flightTime, std::move(onArrived));
}

}  // namespace shop
