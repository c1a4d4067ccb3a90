// Opens the battle's lessons, one at a time, and holds the battle while their popups are up.
#pragma once

#include <deque>

#include "model/battle/lesson_choice.h"
#include "screens/battle/battle_pause.h"
#include "screens/battle/guided_steps.h"

namespace battle {

class Lessons {
public:
    Lessons(const Context& context, const Views& views, BoardController& board, BattlePause& pause);

    /// Schedules the lesson that the level, or the wave just brought in, opens with, if there is one.
    void showLevelTutorial();
    void showWaveTutorial();

    /// At once, unless another lesson is open or the party is down: then it waits its turn.
    void show(model::Lesson lesson);
    /// Once a frame.
    void update();

private:
    void schedule(model::Lesson lesson, Millis delay);
    bool isWithheld(model::Lesson lesson);
    void openPage(model::Lesson lesson, std::size_t number);
    void onLastAccept(model::Lesson lesson);
    void onLastClosed(model::Lesson lesson);

    const Context& context_;
    BattlePause& pause_;
    GuidedSteps steps_;
    std::deque<model::Lesson> waiting_;
};

}  // namespace battle
