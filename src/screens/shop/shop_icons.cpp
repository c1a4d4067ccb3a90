/*
 * Turns shop entries into icons in two stages: a spec describes the image and the text's look, and
 * a builder adds the amount or price and sets the position. Coins for sale, prices and bonuses
 * share the look from `coinSpec`, which the latter two then adjust. An entry with a `productId` is
 * priced in real money, one without it in its `currency`.
 */
#include "screens/shop/shop_icons.h"

#include "kit/game_ui.h"
#include "model/formulas.h"
#include "model/purchases.h"

namespace shop {
namespace {

namespace colors = kit::colors;
using kit::ElementIconSpec;
using kit::IconTextStyle;
using model::LootDrop;

// The common base for coin icons. The two currencies differ in their offsets and text colour, and
// callers overwrite the text fields they want otherwise.
ElementIconSpec coinSpec(LootDrop currency) {
    const bool isGold = currency == LootDrop::gold;
    return {.icon = kit::imageOf(currency),
            .iconPositionXY = isGold ? Vec2{0, 3} : Vec2{2, 2},
            .iconScale = 0.85,
            .textPositionXY = Vec2{isGold ? 14.0 : 16.0, 18},
            .textFontSize = 30,
            .textColor = isGold ? colors::greyText : colors::whiteText};
}

ElementIconSpec lockedChestSpec(model::ChestTier tier) {
    // Tiers use every second image: a tier numbered 2 takes image 4.
    return {.icon = {"global", "chests", numberOf(tier) * 2}, .iconPositionXY = {2, 0}, .iconScale = 0.48};
}

ElementIconSpec priceIconSpec(const StorePriceEntry& entry) {
    if (!entry.productId.empty()) {
        return {.icon = {"inventory", "moneyIcon"},
                .textStyle = IconTextStyle::dollars,
                .textPositionXY = Vec2{},
                .textColor = colors::whiteText};
    }
    // The coin's image, offset and scale stay, and the text settings are replaced. Emptying
    // `textColor` drops the colour that `coinSpec` chose.
    ElementIconSpec spec = coinSpec(entry.currency);
    spec.textStyle = IconTextStyle::currency;
    spec.textPositionXY = Vec2{19, 18};
    spec.textFontSize = 25;
    spec.textColor = {};
    spec.textOutlineColor = colors::greyDarkText;
    return spec;
}

std::string amountText(const StorePriceEntry& entry, const model::Tuning& tuning) {
    // Five slots read "5x". Added stamina goes through `shownStamina` first, so the figure on the
    // icon need not equal `quantity`.
    switch (entry.item) {
        case ShopItem::slots:
            return fmt::format("{}x", entry.quantity);
        case ShopItem::staminaAdd:
            return fmt::format("+{}s", shownStamina(entry.quantity, tuning));
        default:
            return std::to_string(entry.quantity);
    }
}

Ref<ElementIcon> placed(Ref<ElementIcon> icon, Vec2 position) {
    icon->setPosition(position);
    return icon;
}

}  // namespace

ElementIconSpec sellingIconSpec(ShopItem item) {
    switch (item) {
        case ShopItem::platinum:
            return coinSpec(LootDrop::platinum);
        case ShopItem::gold:
            return coinSpec(LootDrop::gold);
        case ShopItem::slots:
            return {.icon = {"global", "backpack"},
                    .iconPositionXY = {5, 0},
                    .iconScale = 0.45,
                    .textStyle = IconTextStyle::backpackSlots,
                    .textPositionXY = Vec2{-16, 16},
                    .textFontSize = 25,
                    .textColor = colors::whiteText};
        case ShopItem::staminaRestore:
            return {.icon = {"inventory", "staminaIconFull"}};
        case ShopItem::staminaAdd:
            return {.icon = {"inventory", "staminaIconPartial"},
                    .textStyle = IconTextStyle::staminaAdd,
                    .textPositionXY = Vec2{-4, 2},
                    .textFontSize = 25,
                    .textColor = colors::yellowText};
        default:
            // Whatever is left must be a chest: `value()` throws for an item without a tier, so a
            // new kind of goods needs its own case above.
            return lockedChestSpec(chestTierOf(item).value());
    }
}

Ref<ElementIcon> buildSellingIcon(GameUi& ui, Group& parent, const StorePriceEntry& entry, Vec2 position) {
    // Chests are the only goods in a masked slot.
    const SlotStyle style = chestTierOf(entry.item) ? SlotStyle::masked : SlotStyle::normal;
    return placed(buildElementIcon(ui, parent, sellingIconSpec(entry.item), style, amountText(entry, ui.tuning)),
                  position);
}

Ref<ElementIcon> buildBonusIcon(GameUi& ui, Group& parent, const StorePriceEntry& pack, Vec2 position) {
    // The bonus is drawn as gold whatever the pack itself sells; only `bonusQuantity` is read from
    // the entry.
    ElementIconSpec goldAlt = coinSpec(LootDrop::gold);
    goldAlt.textStyle = IconTextStyle::small;
    goldAlt.textPositionXY = Vec2{16, 18};
    goldAlt.textFontSize = 22;
    return placed(buildElementIcon(ui, parent, goldAlt, SlotStyle::normal, fmt::format("+{}", pack.bonusQuantity)),
                  position);
}

Ref<ElementIcon> buildPriceIcon(GameUi& ui, Group& parent, const StorePriceEntry& entry, Vec2 position,
                                SlotStyle style) {
    // A product shows its `priceText` as it stands, and goods show the number in `price`.
    const std::string price = entry.productId.empty() ? std::to_string(entry.price) : entry.priceText;
    return placed(buildElementIcon(ui, parent, priceIconSpec(entry), style, price), position);
}

const StorePriceEntry& goodsOf(const GameUi& ui, ShopItem item) {
    // The result refers into `ui.tuning`, so it holds only as long as that entry stays in place.
    return ui.tuning.storePrices[goodsKeyOf(item, ui.tuning)];
}

}  // namespace shop
