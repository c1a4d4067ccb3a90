/*
 * Builds four icon-and-number pairs along the top of the visible screen, two measured from its
 * left edge and two from its right. The constructor reads the counts once, and later changes reach
 * the screen through `setCount` on a counter.
 */
#include "kit/currency_row.h"

#include "kit/game_ui.h"
#include "kit/images.h"

namespace kit {
namespace {

// All are passed through `nh`, as the icons' size is. The x values count from the nearer edge of the screen.
constexpr double goldX = 12;
constexpr double platinumX = 76;
constexpr double lootBagX = 80;
constexpr double chestX = 34;
constexpr double rowY = 11;
constexpr double textOffset = 12;
constexpr double iconScale = 0.7;
constexpr double fontSize = 13;

}  // namespace

GameDollarsInventory::GameDollarsInventory(Group& parent, GameUi& ui, const GameDollars& counts) : Group(parent) {
    const Box& screen = ui.screen.visibleArea;
    gold = addCounter(ui, "goldCoin_small", screen.left + ui.nh(goldX), counts.gold);
    platinum = addCounter(ui, "platinumBar_small", screen.left + ui.nh(platinumX), counts.platinum);
    // Subtracting from the right edge turns the order round: the larger offset, 80, puts the loot
    // bag to the left of the chest at 34.
    lootBag = addCounter(ui, "lootBag_small", screen.right - ui.nh(lootBagX), counts.lootBags);
    chest = addCounter(ui, "chestGold_small", screen.right - ui.nh(chestX), counts.chests);
}

GameDollarsInventory::Counter GameDollarsInventory::addCounter(GameUi& ui, const std::string& sheet, double iconX,
                                                               int count) {
    // Icon and text share this centre line. The text is anchored at its left end, 12 scaled units
    // from the icon's centre, so a longer number grows to the right and never back over the icon.
    const Vec2 centre{iconX, ui.screen.screenZeroXY.y + ui.nh(rowY)};
    return {buildImageObject(ui, *this, {"global", sheet}, {.position = centre, .scale = ui.nh(iconScale)}),
            textWithEffects(ui, *this,
                            {.text = std::to_string(count),
                             .position = centre + Vec2{ui.nh(textOffset), 0},
                             .fontSize = ui.nh(fontSize),
                             .color = colors::greyText,
                             .anchor = {0, 0.5},
                             .face = engine::Face::system})};
}

Ref<GameDollarsInventory> createGameDollarsInventory(GameUi& ui, Group& parent, const GameDollars& counts) {
    return parent.add<GameDollarsInventory>(ui, counts);
}

}  // namespace kit
