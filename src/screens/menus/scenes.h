// The menu screens, as the app sees them.
#pragma once

namespace kit {
class GameUi;
}

namespace menus {

void registerScenes(kit::GameUi& ui);

}  // namespace menus
