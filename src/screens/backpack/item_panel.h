// The panel of a piece of gear: its card, and the buttons that suit a carried or a worn item.
#pragma once

#include "screens/backpack/fusion_button.h"

namespace backpack {

class ItemPanel : public kit::ItemCard {
public:
    /// The label of `showGearDirection` has come to rest after this long.
    static constexpr Millis directionLabelTime = 1000ms;

    ItemPanel(Group& parent, GameUi& ui, Controls& controls, const InventoryItem& item);

    /// Brings up to date what depends on the rest of the inventory: the gear level's colour and the craft button.
    void refresh(const InventoryItem& item);
    /// The pattern and damage of the weapon's present fusion level.
    void showWeapon(const InventoryItem& weapon);
    /// Swaps the recipe for the item's picture, and CRAFT for EQUIP.
    void showCrafted();

    /// Slides in "INCREASED" or "DECREASED" after an equip.
    void showGearDirection(bool increased);
    /// Slides that label away, if it is there.
    void dismissGearDirection();

    /// Each is unset on a panel that lacks it.
    Ref<DialogueButton> craftButtonGroup;
    Ref<Group> trashButtonGroup;
    Ref<FusionButton> fusionButtonGroup;

private:
    void dressIcon(const InventoryItem& item);
    void dressAsWorn(const InventoryItem& item);
    Ref<DialogueButton> addItemButton(DialogueButtonSpec spec, std::string_view textKey);
    void addEquipButton();
    void addTrashButton();

    Controls& controls_;
    Ref<Group> gearDirection_;
};

}  // namespace backpack
