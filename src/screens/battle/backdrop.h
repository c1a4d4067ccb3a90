// The stone wall, glow and frame behind the tiles.
#pragma once

#include "screens/battle/context.h"

namespace battle {

void buildBackdrop(const Context& context, Group& parent);

/// Stands on the bottom edge of the screen; the group's origin is the frame's centre.
Ref<Group> buildBoardFrame(const Context& context, Group& parent, Color tint = {});

}  // namespace battle
