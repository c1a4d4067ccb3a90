// The single popups of ordinary play: refusals, reminders, and the guides that say where to go next.
#pragma once

#include "kit/popup.h"
#include "screens/backpack/backpack_view.h"

namespace backpack {

/// Each locks the screen until it has closed.
class Guides {
public:
    explicit Guides(BackpackView& view) : view_(view), ui_(view.ui) {}

    void lacksPlatinum() { offerShop("lacksPlatinum", kit::ShopList::currency); }
    void lacksSpace() { offerShop("lacksSpace", kit::ShopList::items); }
    void changeGold();
    void showLacksIngredients();
    void noFusionYet() { showFusionNotice({.popupToBuild = "fusionNoItems1"}); }
    void showNoFusionItems();

    /// Reminds the player that the settings can switch the instruction arrow off.
    void showCancelInstructionArrow();
    void instructionAllSet();
    void showLowGearLevel();

private:
    Ref<kit::Popup> show(kit::PopupOptions options);
    void offerShop(std::string stem, kit::ShopList list);
    void showFusionNotice(kit::PopupOptions options);
    Ref<kit::Popup> showGuide(std::string stem, kit::PopupStyle style);
    /// What a guide's button does: closes the popup and leaves, with the screen locked to the end.
    Action leaveFor(const Ref<kit::Popup>& popup, kit::Destination destination);

    BackpackView& view_;
    GameUi& ui_;
};

}  // namespace backpack
