// The loot-drop screen, which is also the save point of a level that was won with loot.
#pragma once

#include "kit/menu_scene.h"
#include "model/loot_award.h"

namespace loot {

/// The loot is awarded and saved before the screen shows; what the player then opens is already theirs.
class LootDropScene : public kit::MenuScene {
public:
    LootDropScene(kit::GameUi& context, const kit::LootDropParams& params);

private:
    void onWillShow() override;
    void onDidShow() override;
    void onWillHide() override;

    void awardLoot();
    void finishLootDrop();

    kit::LootDropParams params_;
    kit::Vec2 lootCenterXY_;
    std::vector<model::RolledContainer> loot_;
};

}  // namespace loot
