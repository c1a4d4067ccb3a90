// The backdrop of the loot-drop screen: slowly turning rays, and the line above the row of containers.
#pragma once

#include "screens/loot/vocabulary.h"

namespace loot {

void buildBursts(GameUi& ui, Group& parent, Vec2 lootCenterXY);

}  // namespace loot
