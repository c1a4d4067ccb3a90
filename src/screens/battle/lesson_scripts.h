// The popups of every lesson of the battle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/game_online.h"
#include "kit/popup_layout.h"
#include "model/battle/lesson_choice.h"
#include "screens/battle/lesson_pictures.h"

namespace battle {

struct LessonPage {
    std::string stem;
    kit::PopupStyle style = kit::PopupStyle::tutorialTall;
    std::optional<double> titleSize;
    LessonPicture picture;
    /// The picture stands to the right of the text rather than below it.
    bool pictureBeside = false;
    /// Both come as the popup is built.
    std::optional<model::Tutorial> flag;
    std::optional<kit::AchievementKey> achievement;
    /// The next page opens as soon as OK is pressed, not once this one has closed.
    bool turnsAtOnce = false;
};

[[nodiscard]] std::vector<LessonPage> lessonScript(model::Lesson lesson);

}  // namespace battle
