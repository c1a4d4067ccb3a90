// The starter pack's time-limited offer: when it is made, when it shows, and when it is put off.
#pragma once

#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

/// Starts the offer if it is due after this win. Returns whether it did.
bool offerStarterPackIfDue(PlayerInfo& player, const LevelId& won, WallTime now, const Tuning& tuning);

/// Zero or less once the offer is over, or if there is none.
[[nodiscard]] Seconds starterPackTimeLeft(const PlayerInfo& player, WallTime now);

/// For the platinum list: whether the offer runs and the store sells the pack. Such an offer counts as seen from
/// now on, and is never put off.
bool isStarterPackLive(PlayerInfo& player, WallTime now, const Tuning& tuning);

/// For when the store cannot be reached: takes back a running offer that the player has not seen, to make it again
/// after the next dungeon. After a few tries it is left to run out.
void postponeUnseenStarterPack(PlayerInfo& player, WallTime now, const Tuning& tuning);

}  // namespace model
