/*
 * Prices special dungeons by the party's gear level and carries out the entry to a level. The cost
 * is read from the record at entry, so any recomputation has to come before that.
 */
#include "screens/menus/level_entry.h"

#include "kit/game_ui.h"
#include "model/formulas.h"
#include "model/hint_choice.h"

namespace menus {

void recomputeSpecialStaminaCosts(model::DungeonEntry& entry, int partyGearLevel, const model::Tuning& tuning) {
    for (model::DungeonLevel& level : entry.levels) {
        // Harder levels are priced as for another gear level: party level 5 with an offset of 2
        // costs what level 7 would.
        const int offset = tuning.levelVars.staminaSpecialDungeonCostOffSet[level.difficulty];
        level.staminaCost = model::calculateStaminaCost(partyGearLevel + offset, tuning);
    }
}

void enterLevel(kit::GameUi& ui, const model::LevelId& id) {
    model::PlayerInfo& player = ui.playerInfo;
    model::checkForHint(player, ui.tuning, ui.random, ui.log);
    ui.logAnalytics(model::subtractStamina(player, model::findLevel(player, id)->staminaCost, ui.log));
    ui.gotoScene(kit::scenes::enterDungeon, kit::Change::toDungeon,
                 {.dungeonLevelToLoad = id, .dungeonTypeLoaded = id.type});
}

}  // namespace menus
