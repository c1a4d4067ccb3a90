/*
 * Plays a lesson by showing its first step and handing that step a callback that plays the rest.
 * Popups continue through their button action and arrows through a touch on a full-screen button,
 * and both end up in runLesson again. The callbacks hold the screen by reference, so it has to
 * outlive the lesson.
 */
#include "screens/menus/lessons.h"

namespace menus {
namespace {

using namespace kit;

/// Above the lower edge of the screen.
constexpr double nextButtonLift = 50;
constexpr Millis scrollTime = 200ms;

}  // namespace

Ref<Image> addDecoration(GameUi& ui, Group& parent, const Decoration& decoration) {
    return buildImageObject(ui, parent, decoration.image, {.position = decoration.position, .scale = decoration.scale});
}

void showLessonPopup(MenuScreen& screen, const LessonPopup& step, Action then) {
    const Ref<Popup> popup = screen.openPopup({.popupToBuild = step.popupToBuild,
                                               .style = step.style,
                                               .titleSize = step.titleSize,
                                               .width = step.width,
                                               .enableButtons = std::move(then)});
    if (step.decoration) {
        addDecoration(screen.ui, *popup->notice, *step.decoration);
    }
}

void showNextOverlay(MenuScreen& screen, const LessonArrow& step, Action then) {
    GameUi& ui = screen.ui;
    if (step.list) {
        step.list->scrollTo(0, scrollTime);
    }

    // Everything this step shows hangs from one group, so a single remove clears it.
    Group& overlay = *screen.overlay().addGroup();
    const Ref<OneWordButton> next = buildOneWordButton(
        ui, overlay,
        {.text = ui.texts["next"],
         .position = {ui.screen.visibleArea.centre().x, ui.screen.visibleArea.bottom - nextButtonLift}});
    TutorialArrowOptions arrow = step.arrow;
    // Set here for every lesson arrow, whatever the table's entry says.
    arrow.aspectRatioAdjusted = true;
    buildTutorialArrow(ui, *next, arrow)->toBack();

    // Covers the whole visible area, so the touch need not hit the NEXT button.
    const Ref<engine::Button> anywhere = overlay.add<engine::Button>(ui.screen.visibleArea.size());
    anywhere->setPosition(contentCentre);
    anywhere->onEvent = [&overlay, then = std::move(then)](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::ended) {
            overlay.remove();
            then();
        }
    };
}

void runLesson(MenuScreen& screen, std::vector<LessonStep> steps, Action then) {
    if (steps.empty()) {
        then();
        return;
    }
    // Taken out before the erase, which destroys the element.
    const LessonStep step = std::move(steps.front());
    steps.erase(steps.begin());
    // Steps A, B, C show A and leave B and C in the callback; after C the list is empty and `then`
    // runs. The call passes copies, so the callback keeps its own steps.
    Action rest = [&screen, steps = std::move(steps), then = std::move(then)] { runLesson(screen, steps, then); };

    if (const auto* popup = std::get_if<LessonPopup>(&step)) {
        showLessonPopup(screen, *popup, std::move(rest));
    } else {
        showNextOverlay(screen, std::get<LessonArrow>(step), std::move(rest));
    }
}

}  // namespace menus
