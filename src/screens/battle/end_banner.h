// The "Dungeon Clear" and "Battle Lost" banners.
#pragma once

#include "screens/battle/context.h"

namespace battle {

class EndBanner : public Group {
public:
    enum class Kind { clear, lost };

    /// When the title starts to bounce into place.
    static constexpr Millis bounceDelay = 650ms;

    /// Stands across the corridor, and fades in after a moment.
    EndBanner(Group& parent, const Context& context, Kind kind);

    /// Relative to its position, at rest.
    const Box& restBounds() const { return restBounds_; }
    const Ref<Group>& foregroundGroup() const { return foregroundGroup_; }

private:
    Ref<Group> foregroundGroup_;
    Box restBounds_;
};

}  // namespace battle
