// What laying out text needs to know of characters besides their shapes: which are marks, and which pairs compose.
#pragma once

#include <span>

namespace engine::unicode {

/// Marks take no room of their own: they sit on the character before them.
struct MarkRange {
    char32_t first;
    char32_t last;
    /// Where the mark sits: 230 above, 220 below, and so on; 0 for marks that have no fixed place.
    int combiningClass;
};

struct Composition {
    char32_t first;
    char32_t second;
    char32_t composed;
};

/// In order, without overlaps.
std::span<const MarkRange> markRanges();
/// In order of both characters.
std::span<const Composition> compositions();

}  // namespace engine::unicode
