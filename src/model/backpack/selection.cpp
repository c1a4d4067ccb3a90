/*
 * Works out the colouring of one item icon from what the player has picked. The rules are tried in
 * order and the first that applies wins: fusion mode, then the filter and worn state, then the
 * raider and gear type in focus.
 */
#include "model/backpack/selection.h"

#include <algorithm>

#include "model/backpack/fusion.h"

namespace model {

bool BackpackSelection::isSlotted(std::size_t place) const {
    return std::ranges::find(slotted, place) != slotted.end();
}

IconTint tintOf(const InventoryItem& item, const BackpackSelection& selection, const PlayerInfo& player,
                const Tuning& tuning) {
    // Worn items skip this rule and are coloured by the ordinary ones below, even in fusion mode.
    if (selection.fusionActive && !item.equipped) {
        return canBeFused(item, tuning) ? IconTint::saturated : IconTint::desaturated;
    }
    // The filtered raider's gear is told apart by type only while one of the worn pieces is open.
    const bool isFiltered = selection.filter == item.character;
    const bool isInView = isFiltered && selection.worn && raiderOf(*selection.worn) == item.character;
    if (!isInView && (isFiltered || item.equipped)) {
        return IconTint::saturated;
    }

    // at() throws if the selected place lies past the last item, so the selection must be updated
    // when items are removed.
    const InventoryItem* left = selection.item ? &player.inventory.items.at(*selection.item) : nullptr;
    // The open worn piece outranks the item on the left, which outranks the filter.
    const std::optional<Raider> focus = selection.worn ? raiderOf(*selection.worn)
                                        : left         ? left->character
                                                       : selection.filter;
    if (!focus) {
        return IconTint::saturated;
    }
    if (item.character != *focus) {
        return IconTint::desaturated;
    }
    // Either panel can supply the type, so with two pieces open the focused raider can have two
    // types saturated.
    const bool isOpenType =
        (selection.worn && typeOf(*selection.worn) == item.type) || (left && left->type == item.type);
    return isOpenType ? IconTint::saturated : IconTint::monotone;
}

}  // namespace model
