// How tiles that leave the top of the board, or go up with a bomb, hurt the raiders.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "model/battle/battle_state.h"

namespace model {

/// One raider hurt by one tile.
struct Blow {
    Cell from;
    Raider raider;
    /// Before the multiplier of a damage tile.
    double damage = 0;
};

/// An effect that has come onto a tile from a neighbouring cell.
struct EffectSlide {
    TileId onto = 0;
    int rows = 0;     ///< How far it came upwards.
    int columns = 0;  ///< How far it came to the right.
};

/// The strikes of one push or one blast.
struct Volley {
    std::vector<Blow> blows;
    /// The colours that cry out; yellow stands for all three raiders.
    std::set<ColorCode> struck;
    /// Damage marks that have stepped down to stay at the top of their columns.
    std::vector<EffectSlide> slides;
};

struct Strike {
    /// After redirection; none for a yellow tile too weak to hurt.
    ColorCode color = ColorCode::none;
    bool knockout = false;
};

/// Strikes with the target monster's weapon, removes the tile and adds what happened to `volley`.
Strike strikeRaiders(BattleState& battle, Cell cell, Volley& volley);

/// Each colour knocks out the first raider, from that one on, who is alive and not yet knocked out.
void applyKnockouts(BattleState& battle, const std::vector<ColorCode>& colors);

/// Passes an effect to a neighbouring tile.
EffectSlide moveEffect(TileGrid& tileGrid, Cell from, Cell to);

}  // namespace model
