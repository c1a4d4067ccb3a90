// The small pictures in the lessons' popups.
#pragma once

#include <functional>

#include "screens/battle/context.h"

namespace battle {

/// Draws round the origin of a group.
using LessonPicture = std::function<void(kit::GameUi&, Group&)>;

namespace pictures {

void tileGroups(kit::GameUi& ui, Group& picture);
void risingStacks(kit::GameUi& ui, Group& picture);
void yellowTiles(kit::GameUi& ui, Group& picture);
void swipe(kit::GameUi& ui, Group& picture);

void healthMeter(kit::GameUi& ui, Group& picture);
void staminaMeter(kit::GameUi& ui, Group& picture);
void emptyStaminaMeter(kit::GameUi& ui, Group& picture);
void fallenRaider(kit::GameUi& ui, Group& picture);

void targetedWasp(kit::GameUi& ui, Group& picture);
void wolf(kit::GameUi& ui, Group& picture);
void monsterBar(kit::GameUi& ui, Group& picture);
/// A monster's bar, with an arrow at this special attack's sign.
[[nodiscard]] LessonPicture specialAttack(model::SpecialEffect effect);

void specialDungeon(kit::GameUi& ui, Group& picture);
void goldForChests(kit::GameUi& ui, Group& picture);
void raidersIcon(kit::GameUi& ui, Group& picture);

}  // namespace pictures
}  // namespace battle
