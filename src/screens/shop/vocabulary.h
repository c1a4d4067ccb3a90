// The engine's and the kit's everyday names, which the shop uses unqualified.
#pragma once

#include "engine/scope.h"
#include "kit/vocabulary.h"
#include "model/store_prices.h"

namespace shop {

using engine::Ease;
using kit::Action;
using kit::GameUi;
using kit::Group;
using kit::Image;
using kit::Millis;
using kit::Ref;
using kit::Vec2;
using model::ShopItem;
using model::StoreKey;
using model::StorePriceEntry;

}  // namespace shop
