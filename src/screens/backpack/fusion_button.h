// The button on a worn weapon's panel that starts fusion mode, with the meter of the weapon's experience.
#pragma once

#include "screens/backpack/dialogue_button.h"

namespace backpack {

class FusionButton : public DialogueButton {
public:
    FusionButton(Group& parent, GameUi& ui, Controls& controls, const InventoryItem& weapon, double width);

    /// For a player who has not met fusion yet. It still takes taps.
    void dim();

    /// Moves the meter and the level to where this much experience would put them, with sparks if that is a level
    /// more than the last preview showed. Returns the time that the meter takes.
    Millis preview(const InventoryItem& weapon, int experience);

private:
    void buildMeter(const InventoryItem& weapon);
    void showLevel(int level);

    Ref<engine::Rect> fill_;
    Ref<Image> fusionMeterForeground_;
    /// The dark cover over the unfilled share, anchored at its right end.
    Ref<engine::Rect> fusionMeterBar_;
    Ref<kit::Label> buttonText_;
    int potentialExp_;
};

}  // namespace backpack
