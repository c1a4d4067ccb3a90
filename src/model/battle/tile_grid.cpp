/*
 * Holds the tiles and answers questions about them: where an id is, which plain tiles touch, what
 * lies within a radius. Moving a tile carries its colour, id, effect and blinded flag together, so
 * an id stays valid through pushes, falls and packing. An empty cell is a default `BoardCell` with
 * id 0, while real ids start at 1.
 */
#include "model/battle/tile_grid.h"

#include <algorithm>
#include <utility>

namespace model {
namespace {

// Column 5 of 10, the last of the left half.
constexpr int middleColumn = boardColumns / 2;

// Steps as row and column offsets; the order here is the order in which cells are returned.
constexpr std::array<std::array<Cell, 4>, 3> rings{{
    {{{0, -1}, {0, 1}, {1, 0}, {-1, 0}}},
    {{{1, -1}, {1, 1}, {-1, -1}, {-1, 1}}},
    {{{0, -2}, {0, 2}, {2, 0}, {-2, 0}}},
}};

bool isColumnEmpty(const TileGrid& tileGrid, int column) {
    for (int row = 1; row <= boardRows; ++row) {
        if (!tileGrid[{row, column}].isEmpty()) {
            return false;
        }
    }
    return true;
}

/// Pulls the columns on one side (`outwards` is -1 or 1) up against the middle column, keeping their order.
void packColumns(TileGrid& tileGrid, int outwards, std::vector<TileMove>& moves) {
    // The next column to fill. It advances only past columns that hold tiles, so it lags behind
    // `column` by the number of empty ones met.
    int target = middleColumn;
    for (int column = middleColumn; isOnBoard({1, column}); column += outwards) {
        if (isColumnEmpty(tileGrid, column)) {
            continue;
        }
        for (int row = 1; column != target && row <= boardRows; ++row) {
            if (!tileGrid[{row, column}].isEmpty()) {
                tileGrid.moveTile({row, column}, {row, target});
                moves.push_back({{row, column}, {row, target}});
            }
        }
        target += outwards;
    }
}

}  // namespace

std::optional<Cell> TileGrid::find(TileId id) const {
    const auto found = std::ranges::find(allCells, id, [this](Cell cell) { return (*this)[cell].id; });
    return found == allCells.end() ? std::nullopt : std::optional(*found);
}

TileId TileGrid::createTile(Cell cell, ColorCode color) {
    (*this)[cell] = {.color = color, .id = ++lastId_};
    return lastId_;
}

void TileGrid::moveTile(Cell from, Cell to) {
    (*this)[to] = std::exchange((*this)[from], {});
}

TileGroup findTouchingGroup(const TileGrid& tileGrid, Cell cell) {
    if (!tileGrid.holdsPlainTile(cell)) {
        return {};
    }
    // Tiles with an effect are masked as `none`, so they neither join a group nor link two parts
    // of it. Blinded tiles without an effect do join.
    std::array<std::array<ColorCode, boardColumns>, boardRows> plainColors{};
    for (const Cell each : allCells) {
        plainColors[each.row - 1][each.column - 1] = tileGrid[each].isPlain() ? tileGrid[each].color : ColorCode::none;
    }
    return base::findTouchingTiles(cell, plainColors);
}

std::vector<Cell> freeNeighbours(const TileGrid& tileGrid, Cell cell) {
    std::vector<Cell> free;
    std::ranges::copy_if(neighboursOf(cell), std::back_inserter(free),
                         [&](Cell neighbour) { return tileGrid.holdsPlainTile(neighbour); });
    return free;
}

std::vector<Cell> cellsInRadius(const TileGrid& tileGrid, Cell centre, int radius) {
    std::vector<Cell> cells;
    // The centre is left out, and a radius above 3 reaches no further than 3. Radius 2 on a full
    // board gives up to eight cells.
    for (int ring = 0; ring < radius && ring < std::ssize(rings); ++ring) {
        for (const Cell step : rings[ring]) {
            const Cell cell{centre.row + step.row, centre.column + step.column};
            if (isOnBoard(cell) && !tileGrid[cell].isEmpty()) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

std::vector<TileMove> closeEmptyColumns(TileGrid& tileGrid) {
    std::vector<TileMove> moves;
    // The left side goes first and may fill the middle column. With tiles in columns 3, 4 and 7, 4
    // moves to 5 and 3 to 4; the right side then finds 5 taken and moves 7 to 6.
    packColumns(tileGrid, -1, moves);
    packColumns(tileGrid, 1, moves);
    return moves;
}

void dropTiles(TileGrid& tileGrid) {
    for (int column = 1; column <= boardColumns; ++column) {
        // Never above `row`, and everything from here up to `row` is empty, so a move cannot
        // overwrite a tile. Tiles in rows 2 and 5 land in 1 and 2.
        int lowestFree = 1;
        for (int row = 1; row <= boardRows; ++row) {
            if (tileGrid[{row, column}].isEmpty()) {
                continue;
            }
            if (row != lowestFree) {
                tileGrid.moveTile({row, column}, {lowestFree, column});
            }
            ++lowestFree;
        }
    }
}

}  // namespace model
