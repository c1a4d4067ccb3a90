// Finds the regions of equal values that touch up, down, left or right in a grid.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace base {

/// Rows and columns count from 1.
struct Cell {
    int row = 0;
    int column = 0;

    friend auto operator<=>(const Cell&, const Cell&) = default;
};

/// A whole region, its seed first.
using TileGroup = std::vector<Cell>;

/// The region round `seed`, in the order in which repeated row-by-row passes over the grid reach its cells.
/// `grid` is any list of rows, indexed from 0 as usual, whose values compare with ==.
template <typename Grid>
[[nodiscard]] TileGroup findTouchingTiles(Cell seed, const Grid& grid) {
    enum class Mark { unreached, reached, collected };
    std::vector<std::vector<Mark>> marks;
    for (const auto& row : grid) {
        marks.emplace_back(std::size(row), Mark::unreached);
    }
    const auto inGrid = [&](Cell cell) {
        return cell.row >= 1 && cell.row <= std::ssize(marks) && cell.column >= 1 &&
               cell.column <= std::ssize(marks[cell.row - 1]);
    };
    const auto markOf = [&](Cell cell) -> Mark& { return marks[cell.row - 1][cell.column - 1]; };
    const auto valueOf = [&](Cell cell) { return grid[cell.row - 1][cell.column - 1]; };

    TileGroup group;
    const auto collect = [&](Cell cell) {
        markOf(cell) = Mark::collected;
        group.push_back(cell);
        for (const Cell next : {Cell{cell.row + 1, cell.column}, Cell{cell.row - 1, cell.column},
                                Cell{cell.row, cell.column + 1}, Cell{cell.row, cell.column - 1}}) {
            if (inGrid(next) && markOf(next) == Mark::unreached && valueOf(next) == valueOf(seed)) {
                markOf(next) = Mark::reached;
            }
        }
    };

    if (!inGrid(seed)) {
        return group;
    }
    markOf(seed) = Mark::reached;
    std::size_t sizeBeforePass = 0;
    do {
        sizeBeforePass = group.size();
        for (int row = 1; row <= std::ssize(marks); ++row) {
            for (Cell cell{row, 1}; inGrid(cell); ++cell.column) {
                if (markOf(cell) == Mark::reached) {
                    collect(cell);
                }
            }
        }
    } while (group.size() > sizeBeforePass);
    return group;
}

/// One group for each region that holds a seed, in the order of the seeds.
template <typename Grid>
[[nodiscard]] std::vector<TileGroup> findGroupsOfTouchingTiles(const std::vector<Cell>& seeds, const Grid& grid) {
    std::vector<TileGroup> groups;
    for (const Cell seed : seeds) {
        const auto holdsSeed = [&](const TileGroup& group) { return std::ranges::find(group, seed) != group.end(); };
        if (std::ranges::none_of(groups, holdsSeed)) {
            groups.push_back(findTouchingTiles(seed, grid));
        }
    }
    return groups;
}

}  // namespace base
