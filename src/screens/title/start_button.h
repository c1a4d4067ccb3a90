// The green plate that reads START, and GO once a new player has entered a name.
#pragma once

#include "kit/popup_parts.h"

namespace title {

class StartButton : public kit::OneWordButton {
public:
    struct Options {
        kit::Action onStart;
        kit::Action onGo;
        /// Takes over a touch that slides off the plate.
        engine::Ref<engine::Node> altTarget;
    };

    StartButton(engine::Group& parent, kit::GameUi& ui, const Options& options);

    void setStartEnabled(bool enabled) { startButton_->setEnabled(enabled); }
    /// Comes to the front, above the name entry's veil.
    void turnIntoGo();

private:
    kit::GameUi& ui_;
    engine::Ref<kit::PressButton> goButton_;
    engine::Ref<kit::PressButton> startButton_;
};

}  // namespace title
