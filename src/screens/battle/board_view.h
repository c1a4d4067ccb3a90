// The tiles and the next-row indicators. The grid is the truth; the pictures only catch up with it.
#pragma once

#include <functional>
#include <map>

#include "model/battle/attack.h"
#include "model/battle/tile_board.h"
#include "screens/battle/context.h"
#include "screens/battle/tile_view.h"

namespace battle {

class BoardView : public Group {
public:
    BoardView(Group& parent, const Context& context);

    void addIndicator(ColorCode color);
    void show(const model::NewRow& row);
    /// Tiles fall faster the less time there is `untilNextTick`.
    void show(const model::TapResult& tap, Millis untilNextTick);
    /// A monster that a combo has killed takes its curse off its tiles, which stay where they are.
    void show(const model::ComboRelease& release);

    /// Lets every tile drop out of sight, row by row, ticking as they go.
    void collapseBoard();
    void silenceCollapse() { collapseSounds_.cancelAll(); }

    /// Unset for a tile that has left the board.
    Ref<TileView> tile(model::TileId id) const;

private:
    /// `timeToMove` is asked with the number of rows that a tile has to cover.
    void followGrid(const std::function<Millis(int rows)>& timeToMove);
    void showSlides(const std::vector<model::EffectSlide>& slides);
    void show(const model::EffectTap& tap);

    const Context& context_;
    Ref<Group> tileLayer_;
    Ref<Group> indicatorLayer_;
    std::map<model::TileId, Ref<TileView>> tiles_;
    /// Finger tiles wobble to the left and right in turn.
    int fingerSide_ = 1;
    engine::Scope collapseSounds_;
};

}  // namespace battle
