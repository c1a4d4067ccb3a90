// Plays the board: runs the row tick and the combo timer, and turns touches into taps and swipes.
#pragma once

#include <functional>

#include "screens/battle/views.h"

namespace battle {

class BoardController {
public:
    /// What a guided lesson keeps still even while the board is not paused.
    struct Restraint {
        bool rows = false;
        bool touches = false;
    };

    /// Begins paused.
    BoardController(const Context& context, const Views& views);

    /// The combo timer runs on regardless.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    void restrain(Restraint restraint);

    /// From an accepted swipe until the row that it called has come.
    bool isSwipeQueued() const { return verticalGesture_; }

    std::function<void()> onStaminaReminder;

private:
    void applyPause();
    void armRowTimer(Millis delay);
    void rowTick();
    void addIndicator();
    void bringNewRow();

    void followTouch(const engine::TouchEvent& event);
    void swipeForNextRow(Vec2 point);
    void handleBoardTap(Vec2 point);
    void followCombo(const model::ComboProgress& progress);
    void comboAttack();

    const Context& context_;
    const Views& views_;
    Ref<engine::Rect> tileBoardTouchObject_;
    Task rowTimer_;
    Task comboTimer_;
    bool paused_ = true;
    Restraint restraint_;
    bool verticalGesture_ = false;
    bool touchHasSwiped_ = false;
};

}  // namespace battle
