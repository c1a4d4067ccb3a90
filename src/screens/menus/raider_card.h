// One raider on the raiding party screen: the portrait, the three things worn, and their total gear level.
#pragma once

#include "kit/vocabulary.h"
#include "model/common.h"

namespace menus {

/// The card's origin is its centre.
engine::Ref<engine::Group> buildRaiderCard(kit::GameUi& ui, engine::Group& parent, model::Raider raider);

}  // namespace menus
