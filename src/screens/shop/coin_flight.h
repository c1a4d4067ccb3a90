// The coins of a bought pack fly to the status bar.
#pragma once

#include "screens/shop/vocabulary.h"

namespace shop {

/// Flies the pack's platinum and its bonus gold across `layer`, which lies in content coordinates. The larger flight
/// makes the sounds, and `onArrived` comes when as many of its coins have landed as the pack holds platinum.
void flyPackCoins(GameUi& ui, Group& layer, const StorePriceEntry& pack, Action onArrived);

}  // namespace shop
