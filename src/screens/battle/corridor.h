// The corridor above the board, whose panels stream towards the viewer while the party walks.
#pragma once

#include <array>

#include "screens/battle/context.h"

namespace battle {

class Corridor : public Group {
public:
    /// Starts walking, unless the advanced graphics are off: then it stands still and is silent for good.
    Corridor(Group& parent, const Context& context);

    /// Where the walls meet, and monsters come from.
    Vec2 farPoint() const { return farPoint_; }

    void setWalking(bool walking);

private:
    /// One ring of the corridor.
    struct Slice {
        /// Left wall, right wall, ceiling and floor.
        std::array<Ref<Image>, 4> panels;
        /// The progress of its near edge, in steps.
        int steps = 0;
    };

    void step();
    void place(const Slice& slice);
    Box crossSection(int steps) const;

    const Context& context_;
    /// From the screen's left edge to its right, and from the top of the content down to the board.
    Box span_;
    Vec2 farPoint_;
    /// The panels, and the darkening in front of them.
    Ref<Group> layer_;
    std::array<Slice, 6> slices_;
    Task walk_;
};

}  // namespace battle
