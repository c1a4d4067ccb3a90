// The show of an item being crafted.
#pragma once

#include "screens/backpack/backpack_view.h"

namespace backpack {

/// The ingredients fly from the grid into the recipe on the left panel, which glows, trembles and bursts. `onReveal`
/// comes behind the flash. Returns the time it all takes.
Millis playCraftEffect(BackpackView& view, const model::Ingredients& ingredients, Action onReveal);

}  // namespace backpack
