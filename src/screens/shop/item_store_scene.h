// The item shop: a list of goods for platinum and gold, or of platinum packs for real money.
#pragma once

#include <optional>

#include "kit/menu_scene.h"
#include "screens/shop/shop_list.h"
#include "screens/shop/store_poll.h"

namespace shop {

class ItemStoreScene final : public kit::MenuScene, private StoreFront {
public:
    ItemStoreScene(GameUi& context, StoreAccess& storeAccess, const kit::ItemStoreParams& params);

private:
    void onWillShow() override;
    void onWillHide() override;

    void disableStoreButtons() override { setInputEnabled(false); }
    void enableStoreButtons() override { setInputEnabled(true); }
    void releaseStoreButtons() override { storeButtonsHeld_ = false; }
    void showPlatinumRows(Action onArrived) override;
    void moveFirstRowToEnd() override { list_->moveRowToEnd(0); }
    void buyStoreItem(StoreKey key) override;
    void updatePlayerInfoBar() override { statusBar().updatePlayerInfoBar(); }
    void showStamina(std::optional<kit::StatusBar::StaminaFigures> figures) override {
        statusBar().shownStamina = figures;
    }
    void leave(bool retry) override;

    void setInputEnabled(bool enabled);
    /// Unlocks the shop once a purchase popup has closed, or first takes away a row that is no longer for sale.
    void afterPurchase(StoreKey key);
    void switchToPlatinumList();
    void startStoreService();

    StoreAccess& storeAccess_;
    kit::ItemStoreParams params_;
    Ref<ShopList> list_;
    /// For as long as the platinum list is open.
    std::optional<StorePoll> poll_;
    /// Keeps a closing popup from unlocking the shop while the lists change.
    bool storeButtonsHeld_ = false;
};

}  // namespace shop
