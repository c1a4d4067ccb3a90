// The card of a piece of gear, and the icon and hit-pattern strip that it is made of.
#pragma once

#include "kit/label.h"
#include "model/gear.h"

namespace kit {

/// The item's picture on its background, with its raider's mark and, until it is crafted, the recipe mark.
class ItemIcon : public Group {
public:
    ItemIcon(Group& parent, GameUi& ui, const model::InventoryItem& item);

    Ref<Image> itemBackground;
    Ref<Image> itemForeground;
    Ref<Image> itemIconInactive;
    /// Unset for a crafted item.
    Ref<Image> itemRecipe;
};

/// A hit pattern tile by tile, and the symbol of how it goes on. Its origin is the centre of the window that frames
/// the first three tiles.
class HitPatternStrip : public Group {
public:
    static constexpr int places = 9;

    HitPatternStrip(Group& parent, GameUi& ui);

    /// Replaces what is shown. Whatever needs more than the nine places is left out.
    void show(const model::HitPattern& pattern, model::Raider raider);

    Ref<Image> hitPatternWindow;
    std::vector<Ref<Image>> hitPatternTiles;
    /// Unset for a pattern that just stops.
    Ref<Image> hitPatternResolveIcon;

private:
    GameUi& ui_;
};

/// A tile in the raider's colour for a hit, a pale grey one for a miss.
Ref<Image> buildHitPatternTile(GameUi& ui, Group& parent, model::Raider raider, bool hit);

/// The card's origin is its centre.
Ref<Group> buildDescriptor(GameUi& ui, Group& parent, const model::InventoryItem& item);

}  // namespace kit
