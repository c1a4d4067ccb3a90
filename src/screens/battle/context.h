// What every piece of the battle screen works with.
#pragma once

#include "engine/scope.h"
#include "kit/vocabulary.h"
#include "model/battle/battle_state.h"
#include "screens/battle/board_geometry.h"

namespace battle {

using engine::Box;
using engine::Color;
using engine::Ease;
using engine::Filter;
using engine::Group;
using engine::Image;
using engine::Millis;
using engine::Ref;
using engine::Task;
using engine::Vec2;
using model::Cell;
using model::ColorCode;
using model::Raider;

/// Belongs to the scene, and so outlives everything that refers to it.
struct Context {
    kit::GameUi& ui;
    model::BattleState& state;
    BoardGeometry geometry;
    /// The scene's own: whatever is started in it ends with the battle.
    engine::Scope& scope;
    Group& view;
    Group& overlay;
    /// The list that the level was picked from, to be handed on to the next screen.
    model::DungeonKind dungeonTypeLoaded;
};

}  // namespace battle
