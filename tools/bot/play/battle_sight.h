// What a player makes of the battle screen: the board, the three raiders and the monsters.
#pragma once

#include "bot/play/screen.h"
#include "model/battle/tile_grid.h"
#include "screens/battle/board_geometry.h"

namespace bot {

struct RaiderSight {
    Vec2 portrait;
    bool isDown = false;
    /// Stars circle the portrait.
    bool isKnockedOut = false;
    /// How full the two meters are, from 0 to 1.
    double health = 1;
    double stamina = 1;
};

struct MonsterSight {
    Vec2 body;
    double health = 1;
    /// The labels under its health bar.
    std::vector<std::string> specialAttacks;
};

struct BattleSight {
    /// A grey tile has the effect `blind` here, and a colour that means nothing.
    model::TileGrid tiles;
    battle::BoardGeometry geometry;
    bool isBoardPaused = true;
    model::EnumMap<model::Raider, RaiderSight> raiders;
    /// Those that show a health bar with health in it.
    std::vector<MonsterSight> monsters;
    bool showsReticle = false;
};

/// Nothing outside a battle.
[[nodiscard]] std::optional<BattleSight> readBattle(drive::Driver& driver, const Screen& screen);

}  // namespace bot
