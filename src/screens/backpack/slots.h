// The square things that the grid, the panels and the tutorials' pictures are made of.
#pragma once

#include "kit/item_card.h"
#include "kit/popup_parts.h"
#include "screens/backpack/vocabulary.h"

namespace backpack {

inline constexpr Vec2 slotSize{64, 64};
inline constexpr Vec2 portraitSize{kit::characterPortraitWidth, slotSize.y};

/// The frames of the small icons on the panels' buttons.
enum class SmallIcon { craft = 1, trash, equip, cannotCraft, fusion };

[[nodiscard]] inline kit::ImageId imageOf(SmallIcon icon) {
    return {"inventory", "inventoryIconSmall", static_cast<int>(icon)};
}

/// The slot picture stretched to any size.
Ref<kit::NineSlice> buildSlotPanel(GameUi& ui, Group& parent, const kit::NineSliceOptions& options);

Ref<Image> buildSelectionMark(GameUi& ui, Group& parent);

/// Lights the raider's mark on the icon of a worn item.
void lightRaiderMark(GameUi& ui, kit::ItemIcon& icon, Raider raider);

/// An item as the grid shows it, with its gear level in the corner.
class GridIcon : public kit::ItemIcon {
public:
    GridIcon(Group& parent, GameUi& ui, const InventoryItem& item);

    /// The best gear level of a slot is written in orange. Only a change of tint is animated.
    void showTint(model::IconTint tint, bool isBest);

    Ref<kit::Label> itemGearLevelText;
    /// Hidden at first.
    Ref<Image> selectedIndicator;

private:
    void fadeFilter(const Ref<Image>& image, const engine::Filter& filter);

    Raider raider_;
    bool equipped_;
    model::IconTint fillEffect_ = model::IconTint::saturated;
};

/// A raider's banner in a frame.
class Portrait : public Group {
public:
    Portrait(Group& parent, GameUi& ui, Raider raider, Color frameTint);

    Ref<kit::NineSlice> indicator;
};

/// Writes a held count in the lower right corner of its slot, its longer numbers reaching farther left.
void showHeldCount(kit::Label& quantity, int held);

/// The slot of a currency or material.
class CounterSlot : public kit::IngredientSlot {
public:
    /// The grid's currency slots have a background of their own; the tutorials' pictures show every slot grey.
    enum class Background { own, grey };

    CounterSlot(Group& parent, GameUi& ui, LootDrop counter, Background look = Background::own);

    /// Faded when none are held.
    void showPlainCount(int held);
    /// Green when enough are held for a craft, else red.
    void showNeededCount(int held, int needed);

private:
    /// Unset where the background keeps its own colours.
    std::optional<Color> plainTint_;
    bool greysWhenNone_;
};

}  // namespace backpack
