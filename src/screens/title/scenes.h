// The title screen, as the app sees it.
#pragma once

namespace kit {
class GameUi;
}

namespace title {

void registerScenes(kit::GameUi& ui);

}  // namespace title
