// Makes the battle known to the scene manager.
#pragma once

#include "kit/vocabulary.h"

namespace battle {

void registerScenes(kit::GameUi& ui);

}  // namespace battle
