// Lessons: runs of popups and pointing arrows, written as tables, that the player steps through one at a time.
#pragma once

#include <variant>
#include <vector>

#include "screens/menus/menu_screen.h"

namespace menus {

/// An image in a popup, placed from the popup's centre.
struct Decoration {
    kit::ImageId image;
    engine::Vec2 position;
    double scale = 1;
};

/// A popup with only an OK button.
struct LessonPopup {
    std::string popupToBuild;
    kit::PopupStyle style = kit::PopupStyle::tutorial;
    std::optional<double> titleSize;
    std::optional<double> width;
    std::optional<Decoration> decoration;
};

/// An arrow and a NEXT button over the bare screen; a touch anywhere moves on.
struct LessonArrow {
    /// Placed from the NEXT button's centre.
    kit::TutorialArrowOptions arrow;
    /// Scrolls to its top first, for an arrow that points at its first row.
    engine::Ref<engine::ScrollView> list;
};

using LessonStep = std::variant<LessonPopup, LessonArrow>;

engine::Ref<engine::Image> addDecoration(kit::GameUi& ui, engine::Group& parent, const Decoration& decoration);

// A popup disables the screen, and none of these enables it again: that is for `then`, which runs once the last
// step has gone.
void showLessonPopup(MenuScreen& screen, const LessonPopup& step, kit::Action then);
void showNextOverlay(MenuScreen& screen, const LessonArrow& step, kit::Action then);
void runLesson(MenuScreen& screen, std::vector<LessonStep> steps, kit::Action then);

}  // namespace menus
