// Unpacking, crafting, equipping and trashing on the screen: each changes the record, then shows what happened.
#pragma once

#include "screens/backpack/selector.h"

namespace backpack {

class Guides;
class Tutorials;

/// All but the first act on the item in the left panel.
class ItemActions {
public:
    ItemActions(BackpackView& view, Selector& selector, Guides& guides, Tutorials& tutorials)
        : view_(view), selector_(selector), guides_(guides), tutorials_(tutorials) {}

    /// Needs a recipe; without a free slot it offers the shop. Returns whether the recipe was unpacked.
    bool unpackRecipe();
    void craftItem();
    void equipItem();
    void trashItem();

private:
    void revealCrafted(std::size_t place);

    BackpackView& view_;
    Selector& selector_;
    Guides& guides_;
    Tutorials& tutorials_;
};

}  // namespace backpack
