/*
 * Keeps the time of last use of each cell, row after row in one vector, and searches it for the
 * block whose most recently used cell is the oldest.
 */
#include "host/video/cell_grid.h"

#include <algorithm>
#include <span>

namespace host {

CellGrid::CellGrid(int width, int height) : width_(width), height_(height), lastUse_(width * height, never) {}

// The block has to lie inside the grid: one that is too wide would run on into the next row.
void CellGrid::mark(const CellBlock& block, Time lastUse) {
    for (int row = block.top; row < block.top + block.height; ++row) {
        std::fill_n(lastUse_.begin() + row * width_ + block.left, block.width, lastUse);
    }
}

std::optional<CellBlock> CellGrid::stalestBlock(int width, int height, Time time) const {
    std::optional<CellBlock> stalest;
    std::vector<Time> latestInColumn(width_);
    // `time` falls to that of the best block so far, which nothing can beat once it is a free one.
    for (int top = 0; top + height <= height_ && time != never; ++top) {
        std::ranges::fill(latestInColumn, never);
        for (int row = top; row < top + height; ++row) {
            std::transform(latestInColumn.begin(), latestInColumn.end(), lastUse_.begin() + row * width_,
                           latestInColumn.begin(), [](Time a, Time b) { return std::max(a, b); });
        }
        for (int left = 0; left + width <= width_; ++left) {
            // A block is as fresh as its freshest cell: columns 3, 0, 5 at width 2 give 3, then 5.
            // The strict comparison keeps the first of equals.
            if (const Time latest = std::ranges::max(std::span(latestInColumn).subspan(left, width)); latest < time) {
                stalest = {left, top, width, height};
                time = latest;
            }
        }
    }
    return stalest;
}

}  // namespace host
