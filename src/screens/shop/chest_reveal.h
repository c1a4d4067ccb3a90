// Bought chests blaze open one after another, each into the card of its item.
#pragma once

#include <vector>

#include "model/gear.h"
#include "screens/shop/vocabulary.h"

namespace shop {

/// Starts at once, with the last item. It only shows: the items are in the backpack already.
class ChestReveal : public Group {
public:
    /// `onFinished` comes when the last card has gone.
    ChestReveal(Group& parent, GameUi& ui, ShopItem chest, std::vector<model::InventoryItem> items, Action onFinished);

private:
    void revealChest();
    void chestRevealGlow(const Ref<Group>& chest);
    void showCard();

    GameUi& ui_;
    ShopItem chest_;
    /// Those still to be shown.
    std::vector<model::InventoryItem> items_;
    Action onFinished_;
};

}  // namespace shop
