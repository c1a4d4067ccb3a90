/*
 * Prepares the state of a battle and looks up its level and monsters. The constructor fills the
 * raiders' meters and makes room for the monsters; the lookups then read the player's record and
 * the current wave on demand.
 */
#include "model/battle/battle_state.h"

#include <cmath>

#include "model/battle/special_attacks.h"

namespace model {

BattleState::BattleState(PlayerInfo& playerInfo, const LevelId& levelId, const Tuning& tuning, base::Random& random,
                         const base::Log& log)
    : playerInfo(playerInfo),
      levelId(levelId),
      tuning(tuning),
      random(random),
      log(log),
      battleColor(randomRaider(random)) {
    for (const Raider color : allOf<Raider>) {
        const CharacterStats& stats = playerInfo.characters[color];
        battleStats.raiders[color] = {
            .health = Meter::full(stats.health),
            .stamina = Meter::full(stats.stamina),
            .staminaReductionIncrement =
                std::ceil(stats.stamina / tuning.tileGame.characterStatusReductionPeriod.count()),
        };
    }
    // New slots start as not alive, so the wave counts as dead until monsters are put in.
    battleStats.monsters.resize(tuning.tileGame.maxNumberofMonstersAtOnce);
    setGameSpeed(*this, currentLevel().gameSpeed);
}

DungeonLevel& BattleState::currentLevel() const {
    // Dereferenced without a test, which is why the level must be in the player's lists.
    return *findLevel(playerInfo, levelId);
}

const MonsterRecord* BattleState::monsterIn(int slot) const {
    // The range is tested before indexing, so slot 0, meaning no target, gives null and slot 1
    // reads element 0. The pointer refers into waveMonsters and does not outlive a change of that
    // list.
    const bool filled = slot >= 1 && slot <= std::ssize(waveMonsters) && waveMonsters[slot - 1];
    return filled ? &*waveMonsters[slot - 1] : nullptr;
}

}  // namespace model
