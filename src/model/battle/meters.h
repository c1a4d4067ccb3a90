// The per-frame update that finds falls and revivals, and the ways in which a raider gets health back.
#pragma once

#include <optional>
#include <vector>

#include "model/battle/battle_state.h"

namespace model {

/// What one update did to one raider or monster slot.
struct MeterChange {
    bool healthMoved = false;
    /// The health was full until this update, so its missing bar grows from nothing.
    bool fromFull = false;
    bool struck = false;  ///< Hit by a tile, and still standing.
    bool fell = false;
    bool revived = false;
    bool staminaMoved = false;
    bool refreshed = false;  ///< Stamina has begun to rise after a yellow group.
};

struct MeterUpdate {
    EnumMap<Raider, MeterChange> raiders;
    std::vector<MeterChange> monsters;
    /// The player keeps letting raiders fall without reviving them.
    bool showReviveLesson = false;
};

/// Brings the shown values after their targets. Nothing else decides that someone has fallen or is back.
[[nodiscard]] MeterUpdate updateMeters(BattleState& battle);

/// The first raider without health.
[[nodiscard]] std::optional<Raider> findFallenRaider(const BattleState& battle);

struct HealthOffer {
    /// The healthier teammate, if that one would keep as much as it gives.
    std::optional<Raider> donor;
    double amount = 0;
};

[[nodiscard]] HealthOffer findHealthDonor(const BattleStats& stats, Raider color);

struct PortraitTouch {
    enum class Outcome { alreadyHealthy, noDonor, healed };

    Outcome outcome = Outcome::alreadyHealthy;
    /// Nobody when a knocked-out raider got its own health back.
    std::optional<Raider> donor;
};

[[nodiscard]] PortraitTouch touchPortrait(BattleState& battle, Raider color);

/// Full health and stamina for a continue; the shown stamina starts from nothing so that it is seen to refill.
void restoreRaider(RaiderStats& raider);

}  // namespace model
