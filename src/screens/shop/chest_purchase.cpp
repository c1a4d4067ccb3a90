/*
 * Offers a chest singly or as five for four, and carries the purchase through to the reveal.
 * Choosing an offer leads to the payment, then the dialog zooms out, and only then are the chests
 * rolled and charged for. The reveal that follows merely shows items the player already owns, and
 * closes the dialog when it is done.
 */
#include "screens/shop/chest_purchase.h"

#include "base/text.h"
#include "kit/game_ui.h"
#include "model/catalogue/catalogues.h"
#include "model/purchases.h"
#include "screens/shop/chest_reveal.h"

namespace shop {
namespace {

constexpr Vec2 popupSize{217, 362};
constexpr double headlineDrop = 52;
constexpr double headlineFontSize = 27;

constexpr Vec2 offerSize{181, 123};
constexpr double singleOfferY = -28;
constexpr double bundleOfferY = 105;
constexpr double titleFontSize = 23;
// Half the letter height above 18: 18 - 11.5 = 6.5.
constexpr double titleTop = 18 - titleFontSize / 2;
constexpr double iconsY = 65;

}  // namespace

ChestPurchase::ChestPurchase(Group& parent, GameUi& context, const StorePriceEntry& chest, PurchaseHooks hooks)
    : PurchaseDialog(parent, context, popupSize, std::move(hooks)) {
    textWithEffects(ui, *popup,
                    {.text = ui.texts["buy4Get1More"],
                     .position = {0, headlineDrop - popupSize.y / 2},
                     .fontSize = headlineFontSize,
                     .align = kit::Align::center});

    const auto layout = [this](const std::string& titleKey, double y) {
        return OfferLayout{ui.texts[titleKey], titleFontSize, y, offerSize, titleTop, iconsY};
    };
    // The key is put together from the item's name: one called "bigChest" would need a text under
    // "oneBigChest".
    addOffer(chest, layout("one" + base::firstToUpper(nameOf(chest.item)), singleOfferY));
    addOffer(fiveForFour(chest), layout("buy4Get1", bundleOfferY));
}

void ChestPurchase::buy(const Offer& offer) {
    // The order is copied into both callbacks, since they run later and should not depend on the
    // offer still being there.
    showPayment(offer, [this, order = offer.order] { zoomOutThen([this, order] { rollAndReveal(order); }); });
}

void ChestPurchase::rollAndReveal(const StorePriceEntry& order) {
    model::RecipeResolver recipes{ui.catalogues.gear, ui.tuning, ui.random, ui.log};
    // Puts the items into the player record as well as returning them. It has to come before
    // `charge`, so that the items and the payment go into the same save.
    std::vector<model::InventoryItem> items = openChests(ui.playerInfo, order, recipes, ui.tuning);
    charge(order);
    add<ChestReveal>(ui, order.item, std::move(items), [this] { close(); });
}

}  // namespace shop
