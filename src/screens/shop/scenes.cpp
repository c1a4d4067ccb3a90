/*
 * Registers the shop's two scenes; the item store gets a builder of its own, because its
 * constructor takes `storeAccess` and the scene's parameters too.
 */
#include "screens/shop/scenes.h"

#include "screens/shop/item_store_scene.h"
#include "screens/shop/store_entry_scene.h"

namespace shop {

void registerScenes(kit::GameUi& ui, StoreAccess& storeAccess) {
    kit::registerScene<StoreEntryScene>(ui, kit::scenes::storeA);
    ui.scenes.add(kit::scenes::itemStore, [&ui, &storeAccess](const kit::ItemStoreParams& params) {
        return std::make_unique<ItemStoreScene>(ui, storeAccess, params);
    });
}

}  // namespace shop
