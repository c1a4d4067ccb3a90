/*
 * Fills an already built popup with the starter pack's goods, its countdown and its price. The
 * public function reads the pack from the tuning's prices, lays a group over the notice's
 * foreground for the face, and then fills the notice's own button group. Face positions count from
 * the top left corner and button positions from the middle, so the two sets of constants can't be
 * mixed.
 */
#include "screens/shop/starter_pack_popup.h"

#include "kit/game_ui.h"
#include "screens/shop/shop_icons.h"
#include "screens/shop/shop_row.h"

namespace shop {
namespace {

namespace colors = kit::colors;

// The face is a grid of three rows, each of two icons and a text.
constexpr double firstPlace = 40;
constexpr double gridStep = 80;
constexpr double descriptionWidth = 120;
constexpr double fontSize = 25;

// From the middle of the button.
constexpr Vec2 expiresPosition{-45, -36};
constexpr Vec2 countdownPosition{42, -36};
constexpr Vec2 pricePosition{-40, 16};
constexpr Vec2 dividerPosition{0, 16};
constexpr Vec2 platePosition{40, 16};
constexpr Vec2 plateSize{64, 64};

// A column may be fractional: column 0.5 of row 1 gives x = 40 + 80 * 0.5 = 80 and y = 40 + 80 * 1
// = 120, midway between that row's two icons.
Vec2 placeAt(double column, int row) {
    return {firstPlace + gridStep * column, firstPlace + gridStep * row};
}

void addDivider(GameUi& ui, Group& parent, Vec2 position) {
    buildImageObject(ui, parent, {"menus", "shortDivider"}, {.position = position});
}

void fillFace(GameUi& ui, Group& face, const StorePriceEntry& pack) {
    buildSellingIcon(ui, face, pack, placeAt(0, 0));
    // The amount of gold comes from the pack's own `bonusQuantity`, unlike the goods below, which
    // `goodsOf` looks up.
    buildSellingIcon(ui, face, {.item = ShopItem::gold, .quantity = pack.bonusQuantity}, placeAt(1, 0))
        ->iconText->setColor(colors::whiteText);
    buildSellingIcon(ui, face, goodsOf(ui, ShopItem::slots), placeAt(0, 1));
    buildSellingIcon(ui, face, goodsOf(ui, ShopItem::goldChest), placeAt(1, 1));
    buildSellingIcon(ui, face, goodsOf(ui, ShopItem::staminaAdd), placeAt(0, 2));
    buildSellingIcon(ui, face, goodsOf(ui, ShopItem::staminaRestore), placeAt(1, 2));

    for (int row = 0; row < 3; ++row) {
        addDivider(ui, face, placeAt(0.5, row));
        // Text keys count from 1 and rows from 0, so row 0 reads `starterPackPopupDescription1`.
        textWithEffects(ui, face,
                        {.text = ui.texts[fmt::format("starterPackPopupDescription{}", row + 1)],
                         .position = placeAt(2, row),
                         .fontSize = fontSize,
                         .color = colors::greyText,
                         .width = descriptionWidth,
                         .align = kit::Align::center});
    }
}

void fillButton(GameUi& ui, kit::OneWordButton& button, const StorePriceEntry& pack) {
    // The button's own text moves to the left half, which leaves the right half to the countdown.
    button.text->setPosition(expiresPosition);
    showOfferCountdown(
        ui, *textWithEffects(ui, button,
                             {.position = countdownPosition, .fontSize = fontSize, .color = colors::peachText}));
    buildPriceIcon(ui, button, pack, pricePosition);
    addDivider(ui, button, dividerPosition);
    buildOneWordButton(ui, button,
                       {.text = ui.texts["starterPackBuyButton"],
                        .position = platePosition,
                        .size = plateSize,
                        .color = colors::popupBackgroundTint,
                        .fontSize = fontSize});
}

}  // namespace

void dressStarterPackPopup(GameUi& ui, kit::PopupNotice& notice) {
    const StorePriceEntry& pack = ui.tuning.storePrices[StoreKey::starterpack];
    // This corner, in the notice's coordinates, is the origin that `placeAt` relies on.
    fillFace(ui, *notice.addGroup(notice.foreground->boundsInParent().topLeft()), pack);
    fillButton(ui, *notice.buttonGroup, pack);
}

}  // namespace shop
