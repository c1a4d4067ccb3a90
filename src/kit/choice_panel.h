// The dark panel on which a screen offers two large buttons, one above the other, with a caption below them.
#pragma once

#include "kit/vocabulary.h"

namespace kit {

/// Stands in the middle of a menu screen. Its origin is midway between the two buttons, which its owner adds.
class ChoicePanel : public Group {
public:
    static constexpr Vec2 upperButtonPosition{0, -72};
    static constexpr Vec2 lowerButtonPosition{0, 72};

    struct Options {
        /// The picture behind the buttons grows with the screen as the box does; otherwise it keeps its own size,
        /// and the box's growth lies around it.
        bool stretchInset = true;
    };

    ChoicePanel(Group& parent, GameUi& ui, const Options& options);

    /// The outer edges, and the size of the inset that holds the buttons.
    Box box;
    Vec2 insetSize;
    /// How far a screen taller than the content area has moved the room for the caption down.
    double captionShift;
};

}  // namespace kit
