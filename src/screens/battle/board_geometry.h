// Where the board and its cells lie on this screen.
#pragma once

#include <optional>

#include "engine/geometry.h"
#include "kit/screen_layout.h"
#include "model/battle/tile_grid.h"

namespace battle {

struct BoardGeometry {
    explicit BoardGeometry(const kit::ScreenLayout& layout);

    [[nodiscard]] engine::Vec2 centreOf(model::Cell cell) const;
    [[nodiscard]] engine::Vec2 indicatorPosition(int column) const;

    /// On an edge between two cells, the higher row and column win.
    [[nodiscard]] std::optional<model::Cell> cellAt(engine::Vec2 point) const;

    /// The neighbour of `cell` whose centre is nearest to the finger, if that is closer than `reach`.
    [[nodiscard]] std::optional<model::Cell> nearestNeighbourCell(model::Cell cell, engine::Vec2 finger,
                                                                  double reach) const;

    /// From one cell to the next.
    engine::Vec2 pitch;
    engine::Vec2 tileSize;
    /// The centre of the cell before column 1 and below row 1.
    engine::Vec2 origin;
    engine::Box touchArea;
    /// The whole width of the screen, from its bottom up to the corridor.
    engine::Box boardArea;
    engine::Box corridorArea;

private:
    double indicatorDrop_;
};

}  // namespace battle
