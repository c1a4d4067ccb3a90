// The backpack's three bands: the top bar, the stone wall behind the two panels, and the tray of the grid.
#pragma once

#include "screens/backpack/vocabulary.h"

namespace backpack {

struct Background {
    Ref<Image> crest;
    /// What the grid may cover.
    Box scrollArea;
    /// How far the panels and the grid stand above their places on the screen that the layout is drawn for.
    double rise = 0;
};

Background buildBackpackBackground(GameUi& ui, Group& parent);

}  // namespace backpack
