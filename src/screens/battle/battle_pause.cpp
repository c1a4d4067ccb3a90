/*
 * Keeps a set of reasons to stand still and acts only when the set stops or starts being empty.
 * The first hold pauses the board and banks the play time; lifting the last one starts the clock
 * at once and the board after a delay.
 */
#include "screens/battle/battle_pause.h"

#include "kit/game_ui.h"

namespace battle {
namespace {

/// Lets the last attack be seen before the board goes dark.
constexpr Millis coverDelay = 500ms;

}  // namespace

BattlePause::BattlePause(const Context& context, const Views& views, BoardController& board)
    : context_(context), views_(views), board_(board) {}

void BattlePause::pauseBattle(Hold hold) {
    const bool wasRunning = holds_.empty();
    holds_.insert(hold);
    // Compares by the order of the enumerators, so the place of a new hold in the enum decides
    // whether it stops the walk.
    if (hold >= Hold::lessonOpen) {
        views_.corridor->setWalking(false);
    }
    if (!wasRunning) {
        return;
    }

    // The board has not restarted yet, so only the cover needs to be brought back.
    if (pendingResume_.isPending()) {
        pendingResume_.cancel();
        views_.cover->turnBack();
    } else {
        board_.setPaused(true);
        pendingCover_ = context_.scope.after(coverDelay, [this] { views_.cover->showPhased(); });
    }
    views_.hud->setStarsPaused(true);
    views_.hud->setButtonsEnabled(false);
    totalTime_ += context_.scope.now() - startTime_;
    context_.ui.log.line("End Tracking Time = {:.0f}", totalTime_.count());
}

void BattlePause::resumeBattle(Hold hold) {
    // Lifting a hold that was never placed changes nothing.
    if (holds_.erase(hold) == 0 || !holds_.empty()) {
        return;
    }
    pendingCover_.cancel();
    views_.cover->hide();
    pendingResume_ = context_.scope.after(BoardCover::revealTime, [this] { board_.setPaused(false); });
    views_.hud->setStarsPaused(false);
    views_.hud->setButtonsEnabled(true);
    startTime_ = context_.scope.now();
    context_.ui.log.line("Start Tracking Time = {:.0f}", startTime_.count());
}

}  // namespace battle
