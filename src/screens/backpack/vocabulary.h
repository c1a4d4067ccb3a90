// The names of the kit and the model that the backpack uses unqualified.
#pragma once

#include "engine/scope.h"
#include "kit/colors.h"
#include "kit/vocabulary.h"
#include "model/backpack/selection.h"

namespace backpack {

namespace colors = kit::colors;

using engine::Ease;
using kit::Action;
using kit::Box;
using kit::Color;
using kit::GameUi;
using kit::Group;
using kit::Image;
using kit::Millis;
using kit::Node;
using kit::Ref;
using kit::Task;
using kit::Vec2;

using model::BackpackControl;
using model::BackpackSelection;
using model::DescriptorAction;
using model::GearCategory;
using model::GearType;
using model::InventoryItem;
using model::ItemSlot;
using model::LootDrop;
using model::Raider;

}  // namespace backpack
