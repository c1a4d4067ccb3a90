// Decides where on a page of fixed size things go, and which of them must make room.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace host {

struct CellBlock {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] bool overlaps(const CellBlock& other) const {
        return left < other.left + other.width && other.left < left + width && top < other.top + other.height &&
               other.top < top + height;
    }
};

/// Knows of each cell when it was last used.
class CellGrid {
public:
    /// Counts frames from 1.
    using Time = std::int64_t;
    static constexpr Time never = 0;

    CellGrid(int width, int height);

    void mark(const CellBlock& block, Time lastUse);

    /// The block of this size that has been out of use for longest, if that is since before `time`. Of equal ones it
    /// is the topmost.
    [[nodiscard]] std::optional<CellBlock> stalestBlock(int width, int height, Time time) const;

private:
    int width_;
    int height_;
    std::vector<Time> lastUse_;
};

}  // namespace host
