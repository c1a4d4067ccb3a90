// The words and marks that pop up over the board: combo steps, speed changes and the swipe.
#pragma once

#include "model/battle/special_attacks.h"
#include "screens/battle/context.h"

namespace battle {

class BoardNotices : public Group {
public:
    /// The combo texts slide along `comboY`.
    BoardNotices(Group& parent, const Context& context, double comboY);

    /// Pushes the previous step's text out.
    void showComboText(int step);
    /// The last text dives into the board if the chain has `struck`, and otherwise shrinks away.
    void endComboText(bool struck);

    void showSpeedLabel(const model::SpeedNotice& notice);
    void showSwipeMark(Vec2 point);

private:
    const Context& context_;
    double comboY_;
    Ref<Group> comboBox_;
};

}  // namespace battle
