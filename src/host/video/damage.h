// Finds where on the surface a frame differs from the one before it, so that only that part is painted again.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/geometry.h"

namespace host {

/// A few pixel rectangles with whole-numbered edges, which never overlap. A rectangle that is added joins any that it
/// overlaps or lies so close to that one pass over both costs little more than two, and when there are already as
/// many as may be, the one whose union with it wastes least.
class Damage {
public:
    explicit Damage(std::size_t mostRectangles) : mostRectangles_(mostRectangles) {}

    /// `box` is rounded outwards to whole pixels.
    void add(const engine::Box& box);

    [[nodiscard]] const std::vector<engine::Box>& rectangles() const { return rectangles_; }
    [[nodiscard]] double area() const;
    /// Rectangles that do not overlap and together cover the rest of the whole, which has whole-numbered edges.
    [[nodiscard]] std::vector<engine::Box> rest(const engine::Box& whole) const;

private:
    std::size_t mostRectangles_;
    std::vector<engine::Box> rectangles_;
};

/// What a frame's item looks like from outside: a digest of what it draws, and the pixels that it may touch.
struct ItemTrace {
    std::size_t digest = 0;
    engine::Box box;
};

/// Matches the items of the two frames in order, equal to equal, and adds the box of every item left unmatched, old or
/// new, to the damage. Outside the damage each pixel is then painted, in both frames, by the same items in the same
/// order. `same(i, j)` says whether item i before draws just what item j after does; it is asked only of items with
/// the same digest.
void addChanges(std::span<const ItemTrace> before, std::span<const ItemTrace> after,
                const std::function<bool(std::size_t, std::size_t)>& same, Damage& damage);

}  // namespace host
