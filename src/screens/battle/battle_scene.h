// The scene that plays one level. It owns the battle's state and its pieces, and drives them frame by frame.
#pragma once

#include "kit/screen.h"
#include "screens/battle/continue_offer.h"
#include "screens/battle/wave_manager.h"

namespace battle {

class BattleScene : public kit::Screen {
public:
    /// Counts the attempt and saves before anything is shown.
    BattleScene(kit::GameUi& gameUi, const kit::BattleParams& params);

    void willShow() override;
    void didShow() override;
    void willHide() override;

    // For the driver and for tests.
    model::BattleState& state() { return state_; }
    const BoardGeometry& geometry() const { return context_.geometry; }
    bool isBoardPaused() const { return board_.isPaused(); }
    const Views& views() const { return views_; }

private:
    void updateMeters();

    model::BattleState state_;
    Context context_;
    Views views_;
    BoardController board_;
    BattlePause pause_;
    Lessons lessons_;
    LevelEnd levelEnd_;
    ContinueOffer continueOffer_;
    WaveManager waves_;
};

}  // namespace battle
