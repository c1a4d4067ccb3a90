/*
 * Puts two press areas of the plate's size on one button, one for START and one for GO. The word
 * on the plate and the enabled areas change; the plate itself stays.
 */
#include "screens/title/start_button.h"

#include "kit/game_ui.h"

namespace title {
namespace {

using engine::Vec2;

constexpr Vec2 plateSize{135, 52};
constexpr Vec2 platePosition{kit::contentCentre.x, 0.85 * kit::contentSize.y};
constexpr double fontSize = 40;

}  // namespace

StartButton::StartButton(engine::Group& parent, kit::GameUi& ui, const Options& options)
    : OneWordButton(parent, ui,
                    {.text = ui.texts["start"],
                     .position = platePosition,
                     .size = plateSize,
                     .color = kit::colors::startButtonGreen,
                     .fontSize = fontSize}),
      ui_(ui) {
    // Both areas share the plate's size and touch target and differ only in their action.
    const auto addPressArea = [&](const kit::Action& action) {
        return kit::makeButton(
            ui, *this,
            {.action = action, .size = plateSize, .position = Vec2{}, .on = on, .altTarget = options.altTarget});
    };
    goButton_ = addPressArea(options.onGo);
    // There is nothing to go on with until a name has been entered; turnIntoGo switches this area
    // on.
    goButton_->setEnabled(false);
    startButton_ = addPressArea(options.onStart);
}

void StartButton::turnIntoGo() {
    toFront();
    text->setText(ui_.texts["go"]);
    goButton_->setEnabled(true);
}

}  // namespace title
