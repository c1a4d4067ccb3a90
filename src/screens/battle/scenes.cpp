/*
 * Binds BattleScene to the scene that the kit calls enterDungeon.
 */
#include "screens/battle/scenes.h"

#include "screens/battle/battle_scene.h"

namespace battle {

void registerScenes(kit::GameUi& ui) {
    kit::registerScene<BattleScene>(ui, kit::scenes::enterDungeon);
}

}  // namespace battle
