/*
 * Builds the popup for buying goods and steers it from the choice to the closing. The constructor
 * makes the veil, the frame and the close button, and subclasses then call `addOffer`. A press on
 * an offer goes to `choose`, which checks the funds and either calls the subclass's `buy` or puts
 * a notice about the lacking currency in the popup's place. A subclass ends a purchase with
 * `charge` and `close`, while `cancel` closes without charging.
 */
#include "screens/shop/purchase_dialog.h"

#include <algorithm>

#include "base/text.h"
#include "kit/effects.h"
#include "kit/game_ui.h"
#include "kit/popup_notice.h"
#include "model/inventory_counters.h"
#include "model/purchases.h"
#include "screens/shop/shop_icons.h"

namespace shop {
namespace {

namespace colors = kit::colors;
using kit::PopupMove;

constexpr double iconInset = 45;
constexpr double captionLift = 13;
constexpr double captionFontSize = 20;

std::string priceCaption(const GameUi& ui, const StorePriceEntry& order) {
    std::string currency(nameOf(order.currency));
    // `std::toupper` is undefined for negative values other than EOF, which a plain char may hold,
    // hence the unsigned parameter.
    std::ranges::transform(currency, currency.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return fmt::format("{} {} {}", ui.texts["buyFor"], order.price, currency);
}

}  // namespace

PurchaseDialog::PurchaseDialog(Group& parent, GameUi& context, Vec2 size, PurchaseHooks hooks)
    : Group(parent), ui(context), hooks_(std::move(hooks)), veil_(buildBlackOut(ui, *this)) {
    popup = addGroup(kit::contentCentre);
    buildPopUp(ui, *popup, {.size = size});
    buttons_.push_back(buildCloseButton(ui, *popup, {size.x / 2, -size.y / 2}, [this] { cancel(); })->button);
    buttons_.back()->setEnabled(false);

    transitionPopUp(ui, PopupMove::in, popup, [this] {
        // This runs when the zoom has ended, so it also reaches the offers that a subclass adds in
        // its own constructor, after this one.
        for (const Ref<kit::PressButton>& button : buttons_) {
            button->setEnabled(true);
        }
    });
}

void PurchaseDialog::addOffer(const StorePriceEntry& order, const OfferLayout& layout) {
    const Ref<Group> panel = popup->addGroup({0, layout.y});
    const kit::Box box = kit::Box::around({}, layout.size);
    // The layout counts from the panel's top, while positions count from its middle. A panel 174
    // high has its top at -87, so an `iconsY` of 114 becomes 27.
    const double iconsY = box.top + layout.iconsY;

    buildDialogueWindow(ui, *panel, {.size = layout.size, .color = colors::popupGreenButtonTint});
    textWithEffects(ui, *panel,
                    {.text = layout.title,
                     .position = {0, box.top + layout.titleTop},
                     .fontSize = layout.titleSize,
                     .color = colors::whiteText,
                     .width = layout.size.x,
                     .align = kit::Align::center,
                     .anchor = {0.5, 0}});
    const Offer offer{order, buildSellingIcon(ui, *panel, order, {box.left + iconInset, iconsY}),
                      buildPriceIcon(ui, *panel, order, {box.right - iconInset, iconsY}, SlotStyle::masked)};
    buildImageObject(ui, *panel, {"menus", "shortDivider"}, {.position = {0, iconsY}});
    textWithEffects(ui, *panel,
                    {.text = priceCaption(ui, order),
                     .position = {0, box.bottom - captionLift},
                     .fontSize = captionFontSize,
                     .color = colors::greenDarkText,
                     .hasOutline = false,
                     .hasShadow = false});

    // The button covers the whole panel and keeps its own copy of the offer, as the local one ends
    // with this method.
    buttons_.push_back(
        makeButton(ui, *panel, {.action = [this, offer] { choose(offer); }, .size = layout.size, .position = Vec2{}}));
    buttons_.back()->setEnabled(false);
}

void PurchaseDialog::showPayment(const Offer& offer, Action onPaid) {
    spawnCurrencyReduction(ui, *offer.priceIcon,
                           {.currency = offer.order.currency,
                            .count = offer.order.price,
                            .icon = offer.priceIcon->elementIconObject,
                            .text = offer.priceIcon->iconText,
                            .onComplete = std::move(onPaid)});
}

void PurchaseDialog::charge(const StorePriceEntry& order) {
    // The price comes off before the save and before `onCharged`, so that the saved record and
    // whatever the hook displays both have the new balance.
    removeItemFromInventory(ui.playerInfo, order.currency, order.price, ui.log);
    ui.logAnalytics(model::event::ItemBought{.item = order.item, .quantity = order.quantity});
    ui.savePlayerInfo();
    hooks_.onCharged();
}

void PurchaseDialog::zoomOutThen(Action next) {
    transitionPopUp(ui, PopupMove::out, popup, [this, next = std::move(next)] {
        // Only the popup is hidden; the dialog and its veil stay up for whatever `next` does.
        popup->isVisible = false;
        next();
    });
}

void PurchaseDialog::close() {
    transitionPopUp(ui, PopupMove::fadeOut, veil_, [this] {
        remove();
        hooks_.onClosed();
    });
}

void PurchaseDialog::cancel() {
    // Both movements start together, as nothing here waits for the popup to shrink before the veil
    // fades.
    transitionPopUp(ui, PopupMove::out, popup);
    close();
}

void PurchaseDialog::choose(const Offer& offer) {
    // Comes before the funds check, so that a second press cannot start another purchase while
    // this one is playing.
    kit::disableButtonsIn(*popup);
    if (canAfford(ui.playerInfo, offer.order)) {
        buy(offer);
    } else {
        zoomOutThen([this, currency = offer.order.currency] { showLackOf(currency); });
    }
}

/// The notice takes the popup's place.
void PurchaseDialog::showLackOf(model::LootDrop currency) {
    // `cancel` only starts the fade, and `onClosed` waits for its end. The shop therefore hears of
    // the wish for platinum first and can prepare for the closing.
    const auto accept = [this] {
        cancel();
        hooks_.onWantsPlatinum();
    };
    const Ref<kit::PopupNotice> notice =
        buildPopupNotice(ui, *this,
                         {.popupToBuild = "lacks" + base::firstToUpper(nameOf(currency)),
                          .style = kit::PopupStyle::bigBut,
                          .acceptFunction = accept,
                          .hasCancelButton = true,
                          .cancelFunction = [this] { cancel(); }});
    // From here on `cancel` shrinks the notice, since the former popup is already hidden.
    popup = notice;
    notice->setButtonsEnabled(false);
    transitionPopUp(ui, PopupMove::in, notice, [notice] { notice->setButtonsEnabled(true); });
}

}  // namespace shop
