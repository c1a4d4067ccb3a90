// The engine's everyday names, which the kit uses unqualified, and the context that its builders take.
#pragma once

#include "engine/millis.h"
#include "engine/node.h"
#include "engine/shapes.h"
#include "engine/task.h"

namespace kit {

using engine::Box;
using engine::Color;
using engine::Group;
using engine::Image;
using engine::Millis;
using engine::Node;
using engine::Ref;
using engine::Task;
using engine::Vec2;

using Action = std::function<void()>;

class GameUi;

}  // namespace kit
