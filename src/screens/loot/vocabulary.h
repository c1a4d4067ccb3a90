// The engine's and the kit's everyday names, which the loot-drop screen uses unqualified.
#pragma once

#include "engine/scope.h"
#include "kit/vocabulary.h"

namespace loot {

using engine::Ease;
using kit::Action;
using kit::GameUi;
using kit::Group;
using kit::Image;
using kit::Millis;
using kit::Ref;
using kit::Vec2;

}  // namespace loot
