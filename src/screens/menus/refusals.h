// Why a level may not be entered, told on the level choice screen: a lesson the first time, then an offer.
#pragma once

#include "model/progress.h"
#include "screens/menus/menu_screen.h"

namespace menus {

/// Ends by enabling the screen or by leaving it. The lessons point at the first row of `levels`.
void showRefusal(MenuScreen& screen, kit::BoardList& levels, model::EntryRefusal refusal);

}  // namespace menus
