// The shop's two screens, as the app sees them.
#pragma once

#include "screens/shop/store_access.h"

namespace shop {

/// `storeAccess` must outlive the scenes.
void registerScenes(kit::GameUi& ui, StoreAccess& storeAccess);

}  // namespace shop
