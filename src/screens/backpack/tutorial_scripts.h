// The steps of every backpack tutorial.
#pragma once

#include "screens/backpack/tutorial_step.h"

namespace backpack::scripts {

/// The first visit: filter, look, sell, unpack, buy, craft and equip.
[[nodiscard]] TutorialScript basics();

/// How to read the icons. It opens the first item, or without items unpacks the recipe that it is given.
[[nodiscard]] TutorialScript intermediate(bool hasItems);

[[nodiscard]] TutorialScript fusionAnnouncement();
/// Feeds the first two items to this raider's weapon, and ends with the popups of `weaponBasic`.
[[nodiscard]] TutorialScript fusion(Raider raider);

/// One for each way that a hit pattern can end, for the weapon in the right panel.
[[nodiscard]] TutorialScript weaponBasic();
[[nodiscard]] TutorialScript weaponRepeat();
[[nodiscard]] TutorialScript weaponLoop();

}  // namespace backpack::scripts
