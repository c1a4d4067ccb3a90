// Going into a level: what it costs, and the way into the battle.
#pragma once

#include "kit/vocabulary.h"
#include "model/progress.h"

namespace menus {

/// A special dungeon keeps pace with the party, and so do its costs.
void recomputeSpecialStaminaCosts(model::DungeonEntry& entry, int partyGearLevel, const model::Tuning& tuning);

/// Picks the battle's hint, takes the stamina and opens the battle, which saves. The entry check comes first.
void enterLevel(kit::GameUi& ui, const model::LevelId& id);

}  // namespace menus
