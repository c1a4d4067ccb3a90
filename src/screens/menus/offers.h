// The popups that lead from a shortfall to the screen where it can be mended.
//
// Each disables the screen, and either leaves it or enables it again when it is closed.
#pragma once

#include "screens/menus/menu_screen.h"

namespace menus {

/// The backpack if it holds an upgrade, and otherwise the special dungeons and the shop.
void showLowGearLevelOffer(MenuScreen& screen);

/// Whether answering the shop offer counts as having had the low-stamina lesson.
enum class LowStaminaLesson { endedByAnswer, leftPending };

/// The shop and a stamina reminder by turns, until the player allows reminders; from then on always the shop.
void showLowStaminaOffer(MenuScreen& screen, LowStaminaLesson lesson);

void showTooManyItemsOffer(MenuScreen& screen);

void showLacksPlatinumOffer(MenuScreen& screen);

}  // namespace menus
