// The show of a recipe turning into an item.
#pragma once

#include "screens/backpack/backpack_view.h"

namespace backpack {

/// For the first item, whose panel has just been opened on the left: the recipe drops into its slot, sparkles fly from
/// there to the panel, and the panel fills in. Returns the time it all takes.
Millis playUnpackEffect(BackpackView& view);

}  // namespace backpack
