// Where the player stands, and what a level asks before it may be entered.
#pragma once

#include <optional>

#include "base/log.h"
#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

/// The first dungeon of the cached list that is not clear, and its first such level (0 when it has none).
[[nodiscard]] std::optional<LevelId> findFirstIncompleteDungeonAndLevel(const PlayerInfo& player, DungeonKind kind);

/// The toll level that stands in the player's way, if any.
[[nodiscard]] std::optional<LevelId> nextDungeonIsLockedMission(const PlayerInfo& player, const Tuning& tuning,
                                                                const base::Log& log);

/// Starts the toll wait if winning this level calls for one.
void setTollWaitTime(PlayerInfo& player, const LevelId& won, WallTime now, const Tuning& tuning, const base::Log& log);

enum class EntryRefusal { lowStamina, lowGearLevel, tooManyItems, lastDungeon };

/// Nothing when the level may be entered.
[[nodiscard]] std::optional<EntryRefusal> checkDungeonRequirementsForEntry(const PlayerInfo& player,
                                                                           const DungeonLevel& level,
                                                                           const Tuning& tuning, const base::Log& log);

/// Stamina as shares of the meter, to two decimals.
struct StaminaUseReport {
    double staminaStart = 0;
    double staminaLeft = 0;
    double staminaRemoved = 0;
    int gearLevel = 0;
};

/// How long the meter takes to show a level's cost, which every entry passes.
inline constexpr Milliseconds staminaReductionTime{1000};

/// Takes the amount at once, whatever `reductionTime` says, and does not check the balance: the entry check comes
/// first.
StaminaUseReport subtractStamina(PlayerInfo& player, int amount, Milliseconds reductionTime, const base::Log& log);

inline StaminaUseReport subtractStamina(PlayerInfo& player, int amount, const base::Log& log) {
    return subtractStamina(player, amount, staminaReductionTime, log);
}

}  // namespace model
