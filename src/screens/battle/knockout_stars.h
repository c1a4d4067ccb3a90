// The stars that circle a knocked-out raider's head until they are removed.
#pragma once

#include <vector>

#include "screens/battle/context.h"

namespace battle {

class KnockoutStars : public Group {
public:
    KnockoutStars(Group& parent, kit::GameUi& ui);

    void setPaused(bool paused);

private:
    void emitStar(Millis delay);

    kit::GameUi& ui_;
    /// The emitter's timer and the stars' transitions.
    std::vector<Task> tasks_;
};

}  // namespace battle
