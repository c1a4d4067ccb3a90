/*
 * Ties the type BackpackScene to the scene identifier `kit::scenes::backpack`.
 */
#include "screens/backpack/scenes.h"

#include "screens/backpack/backpack_scene.h"

namespace backpack {

void registerScenes(kit::GameUi& ui) {
    kit::registerScene<BackpackScene>(ui, kit::scenes::backpack);
}

}  // namespace backpack
