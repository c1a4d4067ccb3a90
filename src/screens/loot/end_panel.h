// The panel that ends the loot-drop screen and offers the ways on.
#pragma once

#include "kit/choice_panel.h"
#include "kit/main_menu_button.h"
#include "kit/popup_parts.h"
#include "screens/loot/vocabulary.h"

namespace loot {

/// Fades in as it is built.
class EndPanel : public kit::ChoicePanel {
public:
    enum class Exit { dungeon, backpack };

    struct Options {
        model::DungeonKind dungeonTypeLoaded = model::DungeonKind::normal;
        bool recipeFound = false;
        /// The store is then the only way on, and no lock touches its button.
        bool offersStarterPack = false;
    };

    EndPanel(Group& parent, GameUi& ui, const Options& options);

    void disableLootButtons();
    void enable(Exit exit);

private:
    void addExits(GameUi& ui, model::DungeonKind dungeonTypeLoaded);

    /// All unset beside the offer.
    Ref<kit::PressButton> dungeonButton_;
    Ref<kit::PressButton> backpackButton_;
    Ref<kit::PressButton> closeButton_;
};

}  // namespace loot
