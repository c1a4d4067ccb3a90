// One tile on the board, with the overlay, count and arrow of its effect.
#pragma once

#include <optional>
#include <tuple>

#include "kit/label.h"
#include "screens/battle/context.h"

namespace battle {

class TileView : public Group {
public:
    TileView(Group& parent, const Context& context, ColorCode color, Cell cell);

    /// The cell that it is in or on its way to.
    Cell cell() const { return cell_; }

    /// Jumps to the cell's column and glides to its row.
    void moveTo(Cell cell, Millis time);
    /// Brings the effect's look up to date.
    void show(const model::BoardCell& tile);
    /// The effect whose look it wears.
    std::optional<model::SpecialEffect> effectShown() const {
        return shownEffect_ ? std::optional(std::get<0>(*shownEffect_)) : std::nullopt;
    }

    /// The overlay has come from `offset` away.
    void slideEffectIn(Vec2 offset, Millis time);
    void nudge(int side);
    void flashUp();

private:
    void showOverlay(const model::TileEffect& effect);
    void showArrow();
    int overlayFrame(const model::TileEffect& effect) const;

    const Context& context_;
    Cell cell_;
    Task glide_;
    /// Holds the pictures, so that a nudge does not disturb a glide.
    Ref<Group> body_;
    Ref<Image> tile_;

    /// What `effectLook_` was built for: the effect, its overlay's frame and whether it lies in the left half.
    std::optional<std::tuple<model::SpecialEffect, int, bool>> shownEffect_;
    Ref<Group> effectLook_;
    Ref<Image> overlay_;
    Ref<kit::Label> count_;
};

}  // namespace battle
