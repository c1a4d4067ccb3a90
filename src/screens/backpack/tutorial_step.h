// One step of a scripted tutorial: a wait, a popup, and an arrow on what the player is to tap or look at.
#pragma once

#include "kit/popup_layout.h"
#include "screens/backpack/vocabulary.h"

namespace backpack {

/// Draws round the origin of the group that it is given.
using Picture = void (*)(GameUi&, Group&);

struct Pointer {
    /// The control that the step switches on and waits for; without one the step ends with NEXT.
    std::optional<BackpackControl> control;
    /// Of the arrow's centre on the screen that the layout is drawn for, or from the NEXT button's centre if carried.
    Vec2 at;
    /// Turns the arrow and the line along which it bobs; at 0 it points down.
    double rotation = 0;
    double arrowRotation = 180;
    /// Stands in the NEXT button's group and goes with it.
    bool carried = false;
};

/// When a step's flag is set.
enum class Flagged { onDismissal, whenScheduled, whenShown, inProgressUntilShown };

/// Without a pointer it ends as its popup closes.
struct TutorialStep {
    /// From the end of the step before.
    Millis delay{0};
    /// Leaves that step's arrow up during the delay.
    bool keepsArrow = false;

    /// The stem of its texts; empty for a step without a popup.
    std::string_view popup;
    kit::PopupStyle style = kit::PopupStyle::tutorial;
    std::optional<double> titleSize;
    std::optional<double> width;
    Picture picture = nullptr;
    double pictureY = 0;

    std::optional<model::Tutorial> flag;
    Flagged flagged = Flagged::onDismissal;
    std::optional<Pointer> pointer;
};

using TutorialScript = std::vector<TutorialStep>;

}  // namespace backpack
