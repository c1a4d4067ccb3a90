// The 9 by 10 grid of tiles, and the moves that need nothing but the grid: closing columns and gravity.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/touching_tiles.h"
#include "model/battle/color_code.h"
#include "model/monster.h"

namespace model {

using base::Cell;
using base::TileGroup;

inline constexpr int boardRows = 9;
inline constexpr int boardColumns = 10;

/// Names one tile for as long as it is on the board, wherever it moves. Never reused within a battle.
using TileId = int;

/// What a special attack has laid on a tile.
struct TileEffect {
    SpecialEffect kind = SpecialEffect::rock;
    int time = 0;           ///< A slime's life, the count of ice, the taps that a finger tile still needs.
    int startTime = 0;      ///< The life that a slime began with.
    double multiplier = 1;  ///< Of a damage tile's strike.
    int owner = 0;          ///< The monster slot that laid it.
    double difficulty = 0;  ///< How often randomize picks a colour that the neighbours lack.
    int radius = 0;         ///< Rings of cells that a bomb or randomize reaches.
    bool arrow = false;     ///< A push or finger tile that counts the taps for a player who has yet to clear one.
};

struct BoardCell {
    ColorCode color = ColorCode::none;
    TileId id = 0;
    std::optional<TileEffect> effect;
    bool blinded = false;  ///< Shown grey, but otherwise a plain tile of its colour.

    [[nodiscard]] bool isEmpty() const { return color == ColorCode::none; }
    [[nodiscard]] bool isPlain() const { return !isEmpty() && !effect; }
    [[nodiscard]] bool has(SpecialEffect kind) const { return effect && effect->kind == kind; }
};

[[nodiscard]] constexpr bool isOnBoard(Cell cell) {
    return cell.row >= 1 && cell.row <= boardRows && cell.column >= 1 && cell.column <= boardColumns;
}

[[nodiscard]] constexpr bool isInLeftHalf(Cell cell) {
    return cell.column <= boardColumns / 2;
}

/// Row by row from the bottom, each row from the left.
inline constexpr auto allCells = [] {
    std::array<Cell, boardRows * boardColumns> cells;
    for (int i = 0; i < boardRows * boardColumns; ++i) {
        cells[i] = {i / boardColumns + 1, i % boardColumns + 1};
    }
    return cells;
}();

/// The cells to the left, to the right, above and below, whether on the board or not.
[[nodiscard]] constexpr std::array<Cell, 4> neighboursOf(Cell cell) {
    return {{{cell.row, cell.column - 1},
             {cell.row, cell.column + 1},
             {cell.row + 1, cell.column},
             {cell.row - 1, cell.column}}};
}

/// Row 1 is at the bottom and column 1 at the left.
class TileGrid {
public:
    /// The cell must be on the board.
    [[nodiscard]] BoardCell& operator[](Cell cell) { return cells_.at(cell.row - 1).at(cell.column - 1); }
    [[nodiscard]] const BoardCell& operator[](Cell cell) const { return cells_.at(cell.row - 1).at(cell.column - 1); }

    /// False beyond the edge of the board.
    [[nodiscard]] bool holdsPlainTile(Cell cell) const { return isOnBoard(cell) && (*this)[cell].isPlain(); }

    [[nodiscard]] std::optional<Cell> find(TileId id) const;

    /// Replaces whatever the cell held.
    TileId createTile(Cell cell, ColorCode color);
    void clearCell(Cell cell) { (*this)[cell] = {}; }
    /// The target must be empty.
    void moveTile(Cell from, Cell to);

private:
    std::array<std::array<BoardCell, boardColumns>, boardRows> cells_;
    TileId lastId_ = 0;
};

/// The plain tiles of one colour that touch `cell`, that cell first; nothing if it holds no plain tile.
/// The order decides which tiles hit.
[[nodiscard]] TileGroup findTouchingGroup(const TileGrid& tileGrid, Cell cell);

/// The neighbours that hold a tile without an effect.
[[nodiscard]] std::vector<Cell> freeNeighbours(const TileGrid& tileGrid, Cell cell);

/// The tiles round a cell. Ring 1 is the four neighbours, ring 2 the diagonals, ring 3 two steps in a straight line.
[[nodiscard]] std::vector<Cell> cellsInRadius(const TileGrid& tileGrid, Cell centre, int radius);

struct TileMove {
    Cell from;
    Cell to;
};

/// Packs both halves of the board towards the middle, a column at a time.
std::vector<TileMove> closeEmptyColumns(TileGrid& tileGrid);

/// Lets every tile fall onto the one below it.
void dropTiles(TileGrid& tileGrid);

}  // namespace model
