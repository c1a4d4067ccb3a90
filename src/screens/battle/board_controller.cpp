/*
 * Turns time and touch into moves of the model, then passes the model's answers to the views and
 * sounds. A one-shot row timer drives the board: each tick adds an indicator or brings the row,
 * then arms the next. A swipe replaces the waiting tick with an early one, and a tap may start an
 * attack and restart the combo timer. Pauses and lesson restraints are kept apart and joined in
 * one place, so that lifting one does not undo the other.
 */
#include "screens/battle/board_controller.h"

#include <cmath>

#include "engine/stage.h"
#include "kit/game_ui.h"
#include "screens/battle/sounds.h"

namespace battle {
namespace {

using engine::TouchEvent;
using engine::TouchPhase;
using kit::Fx;

constexpr Millis swipeDelay = 150ms;
/// For a swipe that a pause has come between.
constexpr Millis swipeDelayAfterResume = 300ms;

}  // namespace

BoardController::BoardController(const Context& context, const Views& views) : context_(context), views_(views) {
    const model::TileBoard& board = context.state.tileBoard;
    // With a move of 500 ms and a tick of 400 ms, the next tick would come while tiles are still
    // moving.
    if (board.tileMoveTime >= board.gameSpeed) {
        context.ui.log.line("WARNING: tileMovmentSpeed is probably to low!");
    }
    tileBoardTouchObject_ = context.view.add<engine::Rect>(context.geometry.touchArea.size());
    tileBoardTouchObject_->setPosition(context.geometry.touchArea.centre());
    // It is not drawn; whether it takes touches is set through isHitTestable in applyPause.
    tileBoardTouchObject_->isVisible = false;
    tileBoardTouchObject_->onTouch = [this](const TouchEvent& event) {
        followTouch(event);
        return true;
    };
    // The board begins paused, so this timer is armed and at once held until the first
    // setPaused(false).
    armRowTimer(board.gameSpeed);
}

void BoardController::setPaused(bool paused) {
    paused_ = paused;
    applyPause();
}

void BoardController::restrain(Restraint restraint) {
    restraint_ = restraint;
    applyPause();
}

// Derives the timer and the touch area afresh from both causes, so it can be called after any
// change to either. Rows need the pause and the row restraint lifted; touches need the pause and
// the touch restraint lifted.
void BoardController::applyPause() {
    if (paused_ || restraint_.rows) {
        rowTimer_.pause();
    } else {
        rowTimer_.resume();
    }
    tileBoardTouchObject_->isHitTestable = !paused_ && !restraint_.touches;
    // A finger already down holds the focus, so its touch has to be called off as well.
    if (!tileBoardTouchObject_->isHitTestable && context_.ui.stage.hasFocus(*tileBoardTouchObject_)) {
        context_.ui.stage.cancelTouch();
    }
}

void BoardController::armRowTimer(Millis delay) {
    rowTimer_ = context_.scope.after(delay, [this] { rowTick(); });
    // The new timer knows nothing of a pause in force, and would tick through it without this.
    applyPause();
}

void BoardController::rowTick() {
    // This refers to the live state, so the checks below see what addIndicator and bringNewRow
    // have just changed.
    const model::TileBoard& board = context_.state.tileBoard;
    // Clearing the flag here lets the next swipe be accepted. With two indicators missing, a swipe
    // adds both and then brings the row below, where a plain tick would add just one.
    if (std::exchange(verticalGesture_, false)) {
        // A swipe is worth two ticks: the first fills the row if it is not yet announced, and else brings it.
        if (model::isNextRowReady(board)) {
            bringNewRow();
        } else {
            while (!model::isNextRowReady(board)) {
                addIndicator();
            }
        }
    }
    if (model::isNextRowReady(board)) {
        bringNewRow();
    } else {
        addIndicator();
    }
    armRowTimer(board.gameSpeed);
}

void BoardController::addIndicator() {
    views_.board->addIndicator(model::addIndicator(context_.state));
    context_.ui.sound.play(Fx::tic01);
}

void BoardController::bringNewRow() {
    const model::NewRow row = model::bringNewRow(context_.state);
    views_.board->show(row);
    // Both volleys are shown even though they come from one row: first the overflow, then the
    // blast.
    for (const model::Volley* volley : {&row.overflow, &row.effects.blast}) {
        views_.effects->show(*volley);
        playStrikeGrunts(context_, volley->struck);
    }
    for (const model::SpeedNotice& notice : row.speedNotices) {
        views_.notices->showSpeedLabel(notice);
    }
    context_.ui.sound.play(Fx::tic01);
}

void BoardController::followTouch(const TouchEvent& event) {
    const model::InputVars& precision = context_.ui.tuning.inputVars;
    const Vec2 travel = event.position - event.start;
    if (event.phase == TouchPhase::began) {
        touchHasSwiped_ = false;
        // So that a swipe from the upper rows still counts once it has left the board.
        context_.ui.stage.setFocus(tileBoardTouchObject_);
    } else if (event.phase == TouchPhase::moved) {
        const double swipeLength = precision.fingerPrecisionVerticalGesture;
        const double swipeWidth = std::abs(swipeLength * precision.fingerPrecisionHorizontalGesture);
        // Up is negative here, so the length must be negative too. With a length of -30 and a
        // factor of 0.5, the finger must rise by more than 30 and stray less than 15 sideways. The
        // flag allows one swipe per touch.
        if (!touchHasSwiped_ && travel.y < swipeLength && std::abs(travel.x) < swipeWidth) {
            touchHasSwiped_ = true;
            swipeForNextRow(event.position);
        }
    } else {
        // The focus is given back for a cancelled touch as well, but only an ended one can be a
        // tap.
        context_.ui.stage.releaseFocus();
        const double drift = std::max(std::abs(travel.x), std::abs(travel.y));
        if (event.phase == TouchPhase::ended && drift <= precision.fingerPrecisionFocuseShiftTileBoardMax) {
            handleBoardTap(event.position);
        }
    }
}

void BoardController::swipeForNextRow(Vec2 point) {
    // The flag stays set until rowTick takes it, so a second swipe in between is logged and
    // dropped.
    if (std::exchange(verticalGesture_, true)) {
        context_.ui.log.line("Gesture is already qued");
        return;
    }
    ++context_.state.playerInfo.hintTracker[model::Hint::swipeUp].count;
    views_.notices->showSwipeMark(point);
    // The early tick takes the place of the waiting one; left running, the old timer would bring
    // an extra tick.
    rowTimer_.cancel();
    // This delay is not the row timer, so a pause does not hold it and has to be checked at the
    // end. In that case the tick moves to the row timer, which stays held until the board resumes.
    context_.scope.after(swipeDelay, [this] {
        if (paused_) {
            armRowTimer(swipeDelayAfterResume);
        } else {
            rowTick();
        }
    });
}

void BoardController::handleBoardTap(Vec2 point) {
    const std::optional<Cell> cell = context_.geometry.cellAt(point);
    if (!cell) {
        return;
    }
    const double reach = context_.ui.tuning.inputVars.fingerPrecisionSecondTileCheck;
    // The model gets both the cell under the finger and the closest neighbour within reach, and
    // decides between them.
    const model::TapResult result =
        model::handleBoardTap(context_.state, {.cell = *cell,
                                               .fallback = context_.geometry.nearestNeighbourCell(*cell, point, reach),
                                               .time = std::chrono::round<model::Milliseconds>(context_.scope.now())});
    views_.board->show(result, rowTimer_.timeLeft());
    if (result.attack) {
        views_.effects->show(*result.attack);
        playAttackSounds(context_, *result.attack);
        followCombo(result.attack->combo);
    } else {
        context_.ui.sound.play(Fx::touchFail01);
    }
    if (result.showStaminaReminder) {
        onStaminaReminder();
    }
}

void BoardController::followCombo(const model::ComboProgress& progress) {
    if (progress.step) {
        views_.notices->showComboText(*progress.step);
    }
    if (progress.window) {
        // Each step that brings a window replaces the wait before it, so the combo is released
        // once a whole window passes without another.
        comboTimer_.cancel();
        comboTimer_ = context_.scope.after(*progress.window, [this] { comboAttack(); });
    }
}

void BoardController::comboAttack() {
    const model::ComboRelease release = model::comboAttack(context_.state);
    views_.board->show(release);
    views_.effects->show(release);
    // Without a target the text shrinks away instead of striking.
    views_.notices->endComboText(release.foundTarget);
    playComboSounds(context_, release);
}

}  // namespace battle
