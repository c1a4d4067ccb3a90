// The backpack's three bands: the top bar, the stone wall behind the two panels, and the tray of the grid.
#pragma once

#include "screens/backpack/vocabulary.h"

namespace backpack {

struct Background {
    Ref<Image> crest;
    /// What the grid may cover.
    Box scrollArea;
};

Background buildBackpackBackground(GameUi& ui, Group& parent);

}  // namespace backpack
