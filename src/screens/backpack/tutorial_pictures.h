// The pictures in the tutorials' popups, each a `Picture`.
#pragma once

#include "screens/backpack/vocabulary.h"

namespace backpack::pictures {

void redWeapon(GameUi& ui, Group& parent);
void boneSlot(GameUi& ui, Group& parent);
void goldCoin(GameUi& ui, Group& parent);
void recipeSlot(GameUi& ui, Group& parent);
void boneMissing(GameUi& ui, Group& parent);
void boneAndIronMet(GameUi& ui, Group& parent);
void platinumGift(GameUi& ui, Group& parent);

void recipeIcon(GameUi& ui, Group& parent);
/// These four have an arrow on the number that they are about.
void gearLevelNumber(GameUi& ui, Group& parent);
void bestGearLevelNumber(GameUi& ui, Group& parent);
void heldNumber(GameUi& ui, Group& parent);
void neededNumber(GameUi& ui, Group& parent);
void trashCan(GameUi& ui, Group& parent);

void fusionIcon(GameUi& ui, Group& parent);
void craftedWeapon(GameUi& ui, Group& parent);

void basicPattern(GameUi& ui, Group& parent);
void repeatPattern(GameUi& ui, Group& parent);
void loopPattern(GameUi& ui, Group& parent);

}  // namespace backpack::pictures
