// Runs the level's entries in turn: brings monsters and chests in, sees them off and gathers their loot.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "model/battle/waves.h"
#include "screens/battle/battle_pause.h"
#include "screens/battle/lessons.h"

namespace battle {

class WaveManager {
public:
    using WinAction = std::function<void(std::vector<model::LootContainer> levelLoot)>;

    /// `onWin` runs once, when the last entry is over.
    WaveManager(const Context& context, const Views& views, BattlePause& pause, Lessons& lessons, WinAction onWin);

    void runMonsterWaves();
    /// Once a frame, after the meters.
    void updateWaves();

private:
    enum class Phase { waiting, fighting, cleared, won };

    void handleDeath(int slot);
    void finishWave();
    void startNextEntry();
    void startWave(const model::MonsterWave& wave);
    void startChest(const model::ChestWave& entry);
    void tapMonster(Vec2 point);
    model::MonsterSource monsterSource() const;

    const Context& context_;
    const Views& views_;
    BattlePause& pause_;
    Lessons& lessons_;
    WinAction onWin_;
    Phase phase_ = Phase::waiting;
    model::LootBagPlan lootBagPlan_;
    /// In drop order.
    std::vector<model::LootContainer> levelLoot_;
    std::set<int> deathHandled_;
};

}  // namespace battle
