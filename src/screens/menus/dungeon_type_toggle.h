// The flashing badge beside the title that switches between the normal and the special dungeons.
#pragma once

#include "kit/press_button.h"
#include "model/dungeon.h"

namespace menus {

class DungeonTypeToggle : public engine::Group {
public:
    DungeonTypeToggle(engine::Group& parent, kit::GameUi& ui, kit::Action onPress);

    /// Shows the badge of the other list, the one that a press would bring.
    void setMode(model::DungeonKind shown);

    void showGuideArrow();
    void removeGuideArrow() { guideArrow_.remove(); }

    engine::Ref<kit::PressButton> button;

private:
    engine::Ref<engine::Group> addPair(int baseFrame);

    kit::GameUi& ui_;
    engine::Ref<engine::Group> normalPair_;
    engine::Ref<engine::Group> specialPair_;
    engine::Ref<engine::Group> guideArrow_;
};

}  // namespace menus
