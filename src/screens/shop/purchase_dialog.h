// The popup in which goods are bought for platinum or gold: its offers, the funds check and the way out.
#pragma once

#include <vector>

#include "kit/element_icon.h"
#include "kit/popup_parts.h"
#include "screens/shop/vocabulary.h"

namespace shop {

/// How a purchase talks back to the shop.
struct PurchaseHooks {
    /// The record has changed.
    Action onCharged;
    /// The player lacks the funds and asks for the platinum list; the dialog is closing.
    Action onWantsPlatinum;
    /// The dialog is gone.
    Action onClosed;
};

/// Stands on its own veil, and zooms in as it is built. Subclasses add the offers and say what buying one does.
class PurchaseDialog : public Group {
protected:
    struct OfferLayout {
        std::string title;
        double titleSize = 0;
        /// From the middle of the popup.
        double y = 0;
        Vec2 size;
        /// The title's top and the icons' middle, from the top of the panel.
        double titleTop = 0;
        double iconsY = 0;
    };

    struct Offer {
        StorePriceEntry order;
        Ref<kit::ElementIcon> sellingIcon;
        Ref<kit::ElementIcon> priceIcon;
    };

    PurchaseDialog(Group& parent, GameUi& ui, Vec2 size, PurchaseHooks hooks);

    void addOffer(const StorePriceEntry& order, const OfferLayout& layout);
    /// The player has chosen an offer and can afford it. No button works any more.
    virtual void buy(const Offer& offer) = 0;

    /// Shrinks the coins of the price away.
    void showPayment(const Offer& offer, Action onPaid = {});
    /// Takes the price, reports the purchase and saves the record, which holds the goods by now.
    void charge(const StorePriceEntry& order);
    void zoomOutThen(Action next);
    /// Fades the veil out, and ends.
    void close();

    GameUi& ui;
    Ref<Group> popup;

private:
    void cancel();
    void choose(const Offer& offer);
    void showLackOf(model::LootDrop currency);

    PurchaseHooks hooks_;
    Ref<engine::Rect> veil_;
    std::vector<Ref<kit::PressButton>> buttons_;
};

}  // namespace shop
