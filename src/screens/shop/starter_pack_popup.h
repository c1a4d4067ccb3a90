// The popup that greets the player on the platinum list while the starter pack is on offer.
#pragma once

#include "kit/popup.h"
#include "screens/shop/vocabulary.h"

namespace shop {

/// Lays the pack's contents out on the face of a popup of the style `starterPack`, and the countdown and the price on
/// its button.
void dressStarterPackPopup(GameUi& ui, kit::PopupNotice& notice);

}  // namespace shop
