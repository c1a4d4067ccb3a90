/*
 * Converts between board cells and points on the screen. The constructor stretches the design
 * measures to the layout once, and the other methods work from the resulting origin and pitch.
 * Rows count upwards while y grows downwards, so rows are subtracted from the origin and columns
 * added.
 */
#include "screens/battle/board_geometry.h"

#include <algorithm>
#include <cmath>

#include "kit/geometry.h"

namespace battle {
namespace {

using engine::Box;
using engine::Vec2;
using model::Cell;

constexpr Vec2 cellPitch{35, 35};
constexpr Vec2 tileSide{32, 32};
/// The left edge of column 1, and the height of the row below row 1.
constexpr Vec2 gridCorner{17, 679};
constexpr double indicatorDrop = 33;
constexpr double boardAreaHeight = 352;

/// Which of `count` cells, centred at 1, 2, 3 and so on, holds `position`.
std::optional<int> cellNumber(double position, int count) {
    // Both outer edges belong to the board. With a count of 7, 0.5 gives 1 and 1.5 gives 2, while
    // 7.5 would round to 8 and is held at 7.
    if (position < 0.5 || position > count + 0.5) {
        return std::nullopt;
    }
    return std::min(static_cast<int>(std::floor(position + 0.5)), count);
}

}  // namespace

// Half a pitch left of the grid's edge is the centre of column 0: 17 - 17.5 = -0.5 before scaling,
// which puts column 1 at 34.5.
BoardGeometry::BoardGeometry(const kit::ScreenLayout& layout)
    : pitch(layout.stretch(cellPitch)),
      tileSize(layout.stretch(tileSide)),
      origin(layout.onScreen(gridCorner) - Vec2{pitch.x / 2, 0}),
      boardArea(layout.visibleArea),
      corridorArea(layout.visibleArea),
      indicatorDrop_(layout.nh(indicatorDrop)) {
    // The highest row is the topmost on the screen, so it gives the upper left corner.
    const Vec2 topLeft = centreOf({model::boardRows, 1}) - tileSize / 2;
    const Vec2 bottomRight = centreOf({1, model::boardColumns}) + tileSize / 2;
    touchArea = Box::at(topLeft, bottomRight - topLeft);
    boardArea.top = boardArea.bottom - layout.nh(boardAreaHeight);
    // Depends on the board's top, which must be set first.
    corridorArea.bottom = boardArea.top - layout.menuSeparatorHeight / 2;
}

Vec2 BoardGeometry::centreOf(Cell cell) const {
    return {origin.x + cell.column * pitch.x, origin.y - cell.row * pitch.y};
}

Vec2 BoardGeometry::indicatorPosition(int column) const {
    return centreOf({1, column}) + Vec2{0, indicatorDrop_};
}

std::optional<Cell> BoardGeometry::cellAt(Vec2 point) const {
    // Undoes centreOf: a point three pitches above the origin gives 3, the centre of row 3.
    const std::optional<int> row = cellNumber((origin.y - point.y) / pitch.y, model::boardRows);
    const std::optional<int> column = cellNumber((point.x - origin.x) / pitch.x, model::boardColumns);
    return row && column ? std::optional(Cell{*row, *column}) : std::nullopt;
}

std::optional<Cell> BoardGeometry::nearestNeighbourCell(Cell cell, Vec2 finger, double reach) const {
    std::optional<Cell> nearest;
    for (const Cell candidate : {Cell{cell.row - 1, cell.column}, Cell{cell.row + 1, cell.column},
                                 Cell{cell.row, cell.column + 1}, Cell{cell.row, cell.column - 1}}) {
        const double distance = kit::distanceBetween(centreOf(candidate), finger);
        // Reach shrinks to the best distance so far. On a tie the earlier candidate stays, in the
        // order below, above, right, left.
        if (model::isOnBoard(candidate) && distance < reach) {
            nearest = candidate;
            reach = distance;
        }
    }
    return nearest;
}

}  // namespace battle
