// Makes the backpack known to the scene manager.
#pragma once

namespace kit {
class GameUi;
}

namespace backpack {

void registerScenes(kit::GameUi& ui);

}  // namespace backpack
