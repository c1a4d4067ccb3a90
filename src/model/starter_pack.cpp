/*
 * Steers one offer through two fields: `starterPackOffered`, the moment it ends, and
 * `starterPackShows`, the dungeon count that makes it due. A win sets the end; a postponement
 * clears it and moves the count on. A count of 0 rules out further postponing.
 */
#include "model/starter_pack.h"

namespace model {

bool offerStarterPackIfDue(PlayerInfo& player, const LevelId& won, WallTime now, const Tuning& tuning) {
    const PurchasedItemsVars& vars = tuning.purchasedItemsVars;
    const int completed = player.highestNormalDungeonCompleted;
    // With a setting of 4, completing dungeon 4 is enough on any level; `laterChance` needs a win
    // on level 1.
    const bool firstChance = completed == vars.starterPackShows && player.starterPackShows == vars.starterPackShows;
    const bool laterChance = completed >= player.starterPackShows && won.level == 1;
    if (player.starterPackOffered || !(firstChance || laterChance)) {
        return false;
    }
    player.starterPackOffered = now + vars.starterPackTime;
    return true;
}

Seconds starterPackTimeLeft(const PlayerInfo& player, WallTime now) {
    return player.starterPackOffered.value_or(now) - now;
}

bool isStarterPackLive(PlayerInfo& player, WallTime now, const Tuning& tuning) {
    if (!tuning.storePrices[StoreKey::starterpack].loaded || starterPackTimeLeft(player, now) <= Seconds(0)) {
        return false;
    }
    player.starterPackShows = 0;
    return true;
}

void postponeUnseenStarterPack(PlayerInfo& player, WallTime now, const Tuning& tuning) {
    if (player.starterPackShows == 0 || starterPackTimeLeft(player, now) <= Seconds(0)) {
        return;
    }
    const PurchasedItemsVars& vars = tuning.purchasedItemsVars;
    // With 4 shows and 2 tries, a count of 7 or more ends the postponing.
    if (player.starterPackShows > vars.starterPackShows + vars.starterPackTries) {
        player.starterPackShows = 0;
    } else {
        player.starterPackOffered.reset();
        player.starterPackShows = player.nextNormalDungeon();
    }
}

}  // namespace model
