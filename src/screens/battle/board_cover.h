// The darkening and the hourglass badge that lie over the board while it is paused.
#pragma once

#include "screens/battle/context.h"

namespace battle {

class BoardCover : public Group {
public:
    static constexpr Millis rotationTime = 1000ms;
    static constexpr Millis fadeOutTime = 500ms;
    /// How far into `hide` the board may run again.
    static constexpr Millis revealTime = rotationTime + fadeOutTime / 2;

    /// Begins with the badge on show and the board undarkened.
    BoardCover(Group& parent, const Context& context);

    /// Darkens the board, then pops the badge in.
    void showPhased();
    /// Turns the hourglass over and takes the cover away.
    void hide();
    /// Breaks off `hide`.
    void turnBack();

    void turnIntoPlayButton();
    void hideBadge();
    void fadeHourGlass();
    /// The badge also serves as the sign that a leaderboard is loading.
    void moveBadgeInto(Group& group, Vec2 position);

    const Ref<Group>& badge() const { return badge_; }

private:
    const Context& context_;
    /// The running animation and its sounds.
    engine::Scope animation_;
    Ref<Group> darkening_;
    Ref<Image> shadow_;
    Ref<Group> badge_;
    Ref<engine::Circle> circle_;
    Ref<Image> hourGlass_;
    Ref<Image> play_;
};

}  // namespace battle
