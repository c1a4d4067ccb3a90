// The panel of a currency or material, with its count and the buttons that trade it.
#pragma once

#include "screens/backpack/dialogue_button.h"

namespace backpack {

class CounterPanel : public kit::Card {
public:
    CounterPanel(Group& parent, GameUi& ui, Controls& controls, LootDrop counter);

    void showCount(int held) { showHeldCount(*itemIconGroup->quantity, held); }

    Ref<kit::IngredientSlot> itemIconGroup;
    Ref<DialogueButton> buyButtonGroup;

private:
    void addSellButton(Controls& controls, int price);
    void addBuyButton(Controls& controls, LootDrop counter);
};

}  // namespace backpack
