/*
 * Ties the scene id lootDropA to LootDropScene in the given UI.
 */
#include "screens/loot/scenes.h"

#include "screens/loot/loot_drop_scene.h"

namespace loot {

void registerScenes(kit::GameUi& ui) {
    kit::registerScene<LootDropScene>(ui, kit::scenes::lootDropA);
}

}  // namespace loot
