// The lessons of the loot-drop screen, each of which repeats until its flag is set elsewhere.
#pragma once

#include "screens/loot/end_panel.h"
#include "screens/loot/tap_target.h"

namespace loot {

/// Opens the lesson on containers if one is due, and returns whether it did. `onClosed` comes when it is gone.
bool teachFirstContainer(GameUi& ui, Group& overlay, TapTarget& container, Action onClosed);

/// Points at the backpack after the player's first win.
void teachBackpack(GameUi& ui, TapTarget& backpack);

/// If a lesson waits behind one of the panel's exits: explains it, points there and leaves only that exit open.
void teachWayOn(GameUi& ui, Group& overlay, EndPanel& panel);

}  // namespace loot
