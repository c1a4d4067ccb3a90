// The item shop's column of planks: the goods, or the platinum packs.
#pragma once

#include "kit/board_list.h"
#include "kit/scene_params.h"
#include "screens/shop/vocabulary.h"

namespace shop {

class ShopList : public kit::BoardList {
public:
    using Buy = std::function<void(StoreKey)>;

    ShopList(Group& parent, GameUi& ui, Buy onRowPressed);

    /// Builds a row for each loaded entry of that list, disabled and below the screen.
    void loadShopList(kit::ShopList kind);
    void showShopRows(Action onArrived);
    /// Removes the rows once they have gone, and returns the time until then.
    Millis slideShopRowsOut();

private:
    GameUi& ui_;
    Buy onRowPressed_;
};

}  // namespace shop
