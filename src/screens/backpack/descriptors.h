// The two places for a panel above the grid, and how a new panel slides into one.
#pragma once

#include "kit/item_card.h"
#include "screens/backpack/vocabulary.h"

namespace backpack {

enum class Side { left, right };

enum class Entrance {
    instant,
    slide,  ///< From its own side of the screen.
    equip,  ///< From the left, where the item was before it was put on.
};

class Descriptors {
public:
    static constexpr Millis slideTime = 400ms;

    /// Starts with the two empty panels.
    Descriptors(GameUi& ui, Group& parent);

    /// Replaces the side's panel by a `Panel(parent, ui, arguments...)`.
    template <class Panel, class... Arguments>
    Ref<Panel> open(Side side, Entrance entrance, Arguments&&... arguments) {
        panelOn(side).remove();
        Ref<Panel> panel = group_->add<Panel>(ui_, std::forward<Arguments>(arguments)...);
        place(panel, side, entrance);
        return panel;
    }
    /// The panel that says what this side is for.
    void openEmpty(Side side, Entrance entrance);
    [[nodiscard]] bool isEmpty(Side side) const;

    /// Unset when the side shows another kind.
    template <class Panel = kit::Card>
    [[nodiscard]] Ref<Panel> panel(Side side) const {
        return (side == Side::left ? left_ : right_).template as<Panel>();
    }
    /// The centre of the side's panel once it has slid in.
    [[nodiscard]] Vec2 restingPosition(Side side) const;

private:
    Ref<kit::Card>& panelOn(Side side) { return side == Side::left ? left_ : right_; }
    void place(const Ref<kit::Card>& panel, Side side, Entrance entrance);

    GameUi& ui_;
    Ref<Group> group_;
    Ref<kit::Card> left_;
    Ref<kit::Card> right_;
};

}  // namespace backpack
