// A picture that can wobble until it is tapped: a container, or the backpack.
#pragma once

#include "kit/art_catalogue.h"
#include "kit/press_button.h"
#include "kit/shake.h"
#include "screens/loot/vocabulary.h"

namespace loot {

class TapTarget : public Group {
public:
    struct Invitation {
        int shakeAngleAmount = 5;
        double pressedScale = 1.05;
        Action onTap;
    };

    TapTarget(Group& parent, GameUi& ui, const kit::ImageId& picture, double pictureScale = 1);

    /// Starts the wobble, and takes one tap.
    void inviteTap(Invitation invitation);
    /// Does nothing unless it is waiting for its tap.
    void setEnabled(bool enabled);
    /// Shows a lesson's arrow after the delay, until the tap.
    void pointAt(Vec2 arrowPosition, Millis delay);

    Ref<Image> object;

private:
    GameUi& ui_;
    Ref<kit::PressButton> button_;
    kit::Shake wobble_;
    kit::Task arrowTimer_;
    Ref<Group> arrow_;
};

/// The bobbing arrow of this screen's lessons, which points down to the right.
Ref<Group> buildLootArrow(GameUi& ui, Group& parent, Vec2 position);

}  // namespace loot
