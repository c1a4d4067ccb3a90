// Where things lie in the grid, measured from the top of its content and its centre line.
#pragma once

#include <algorithm>

#include "model/backpack/item_actions.h"
#include "screens/backpack/slots.h"

namespace backpack::grid {

inline constexpr double gap = 8;
inline constexpr Vec2 pitch = slotSize + Vec2{gap, gap};
/// Of the filter bar and the backdrop of the counters.
inline constexpr double barWidth = 5.6 * gap + model::slotsInRow * slotSize.x;
inline constexpr double filterBarY = gap + slotSize.y / 2;
inline constexpr double firstRowY = 1.5 * slotSize.y + 2 * gap;

/// The first two rows.
inline constexpr std::array counters{LootDrop::recipe, LootDrop::platinum, LootDrop::gold, LootDrop::bone,
                                     LootDrop::string, LootDrop::pelt,     LootDrop::wood, LootDrop::iron,
                                     LootDrop::cloth,  LootDrop::rock};

/// The place of a counter in the first two rows, from 0.
[[nodiscard]] constexpr std::size_t positionOf(LootDrop counter) {
    return static_cast<std::size_t>(std::ranges::find(counters, counter) - counters.begin());
}

/// The centre of a slot. Positions count from 0, row by row.
[[nodiscard]] constexpr Vec2 placeInGrid(std::size_t position) {
    const auto column = static_cast<int>(position % model::slotsInRow);
    const auto row = static_cast<int>(position / model::slotsInRow);
    return {(column - model::slotsInRow / 2) * pitch.x, firstRowY + row * pitch.y};
}

[[nodiscard]] constexpr Vec2 placeInGrid(ItemSlot slot) {
    return placeInGrid(counters.size() + slot.place);
}

}  // namespace backpack::grid
