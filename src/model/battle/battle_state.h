// Everything that the rules of one battle read and change.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "model/battle/battle_stats.h"
#include "model/battle/tile_grid.h"
#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

using BattleTime = std::chrono::duration<double, std::milli>;

/// The rising of the rows.
struct TileBoard {
    /// The colours that the indicators under the board have announced so far, from the left.
    std::vector<ColorCode> nextRowColours;
    /// The time between two row ticks. It lasts across waves.
    Milliseconds gameSpeed{};
    /// The time that a tile takes to rise one row.
    BattleTime tileMoveTime{};
    /// Rows pushed during the wave `pushCountWave`.
    int pushCount = 0;
    int pushCountWave = 0;
};

struct ComboChain {
    std::optional<Milliseconds> lastComboTouchTime;
    /// Quick taps in the running chain.
    int comboStreak = 0;
    /// The wave in which the latest step was reached.
    int comboWave = 0;
    /// For each step reached, the raider whose tap reached it.
    std::vector<Raider> comboSlots;

    [[nodiscard]] int comboStep() const { return static_cast<int>(comboSlots.size()); }
};

/// A special attack of a monster that is still alive.
struct ActiveSpecial {
    SpecialAttack attack;
    int owner = 0;  ///< The monster's slot.
    int count = 1;  ///< The row of the pattern that the next spawn uses.
};

/// One raider's attacks, kept for the analytics.
struct WeaponTally {
    std::vector<double> attackStats;  ///< The size of each group cleared.
    std::vector<double> damageStats;  ///< The damage of each tap that landed, relative to the weapon's combo damage.
};

struct BattleState {
    /// Draws the battle's colour. The level must be in the player's lists.
    BattleState(PlayerInfo& playerInfo, const LevelId& levelId, const Tuning& tuning, base::Random& random,
                const base::Log& log);

    [[nodiscard]] DungeonLevel& currentLevel() const;

    /// Null for a slot that the wave leaves empty. Slots count from 1.
    [[nodiscard]] const MonsterRecord* monsterIn(int slot) const;
    [[nodiscard]] const MonsterRecord* targetMonster() const { return monsterIn(currentTarget); }

    PlayerInfo& playerInfo;
    const LevelId levelId;
    const Tuning& tuning;
    base::Random& random;
    const base::Log& log;

    /// The raider that every "Color" monster of this battle hates.
    const Raider battleColor;

    TileGrid tileGrid;
    TileBoard tileBoard;
    ComboChain combo;
    BattleStats battleStats;
    std::vector<ActiveSpecial> specialAttacks;

    /// The position, from 1, of the present entry in the level's list.
    int waveIndex = 0;
    std::vector<std::optional<MonsterRecord>> waveMonsters;
    /// The slot that the player has tapped, or 0.
    int chosenTarget = 0;
    /// The slot that attacks hit and whose weapon strikes.
    int currentTarget = 0;

    EnumMap<Raider, WeaponTally> weaponStats;
};

}  // namespace model
