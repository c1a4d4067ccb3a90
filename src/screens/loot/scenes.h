// The loot-drop screen, as the app sees it.
#pragma once

#include "kit/vocabulary.h"

namespace loot {

void registerScenes(kit::GameUi& ui);

}  // namespace loot
