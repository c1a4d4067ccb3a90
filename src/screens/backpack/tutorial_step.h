// One step of a scripted tutorial: a wait, a popup, and an arrow on what the player is to tap or look at.
#pragma once

#include "kit/popup_layout.h"
#include "screens/backpack/vocabulary.h"

namespace backpack {

/// Draws round the origin of the group that it is given.
using Picture = void (*)(GameUi&, Group&);

struct Pointer {
    BackpackControl control;
    /// Of the arrow's centre from the control's.
    Vec2 offset;
    /// Turns the arrow and the line along which it bobs; at 0 it points down.
    double rotation = 0;
    double arrowRotation = 180;
    /// The control stays off and is only a landmark; the step ends with NEXT.
    bool justLook = false;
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
