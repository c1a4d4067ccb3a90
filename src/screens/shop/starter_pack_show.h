// The parade of the starter pack's goods, after its coins have landed.
#pragma once

#include <vector>

#include "kit/element_icon.h"
#include "kit/status_bar.h"
#include "model/player_info.h"
#include "screens/shop/vocabulary.h"

namespace shop {

/// Each consumable plays its effect in turn, and then the chest is revealed. It only shows: all of it has been granted
/// and saved with the purchase.
class StarterPackShow : public Group {
public:
    using ShowStamina = std::function<void(std::optional<kit::StatusBar::StaminaFigures>)>;

    /// From `recordBefore`, the record as it was before the purchase, the status bar's stamina is brought up to the
    /// record's as each good lands. `onFinished` comes when it has removed itself.
    StarterPackShow(Group& parent, GameUi& ui, std::vector<model::InventoryItem> chestItems,
                    std::optional<model::PlayerInfo> recordBefore, ShowStamina showStamina, Action onFinished);

private:
    void showConsumable(std::size_t index);
    void land(std::size_t index);
    void putIconsAway();
    void showChest();

    GameUi& ui_;
    std::vector<model::InventoryItem> chestItems_;
    std::optional<model::PlayerInfo> shownRecord_;
    ShowStamina showStamina_;
    Action onFinished_;
    Ref<engine::Rect> veil_;
    std::vector<ShopItem> consumables_;
    std::vector<Ref<kit::ElementIcon>> icons_;
};

}  // namespace shop
