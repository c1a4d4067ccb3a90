/*
 * Draws the tiles from the grid in the battle state. The public show overloads first run
 * followGrid, which matches views to cells by tile id and moves, creates or removes them; effects
 * are then animated on the views that tile() finds. That order matters, because followGrid
 * rebuilds tiles_ and an earlier lookup would miss the new tiles. Indicators sit in a layer of
 * their own, which a new row empties.
 */
#include "screens/battle/board_view.h"

#include "kit/game_ui.h"
#include "kit/images.h"
#include "screens/battle/looks.h"
#include "screens/battle/sounds.h"

namespace battle {
namespace {

constexpr Vec2 maskScale{1, 1.15};
constexpr Vec2 indicatorSize{32, 6};
constexpr Millis effectSlideTime = 200ms;
constexpr Millis pushSlideTime = 100ms;

constexpr Millis tileDropDelaySpace = 36ms;
constexpr Millis tileDropSpeed = 70ms;
constexpr double tileRowDropHeight = 40;
constexpr double tileDropHeightBase = 40;

}  // namespace

// The mask is set on the tile layer alone, so tiles are cut off at its window while the indicators
// are not. The collapse sounds get a scope of their own on the scheduler, so silencing them leaves
// the falling tiles' transitions running.
BoardView::BoardView(Group& parent, const Context& context)
    : Group(parent),
      context_(context),
      tileLayer_(addGroup()),
      indicatorLayer_(addGroup()),
      collapseSounds_(context.scope.scheduler()) {
    engine::Mask window = context.ui.art.mask("dungeonInterface", "tileBoardMask1");
    window.position = context.geometry.touchArea.centre();
    window.scale = context.ui.screen.stretch(maskScale);
    tileLayer_->mask = window;
}

// The column is counted from the indicators already there: with three in the layer, the next goes
// to column 4. Numbering starts again at 1 once a new row has emptied the layer.
void BoardView::addIndicator(ColorCode color) {
    kit::ImageId glow = tileImage(color);
    glow.sheet += "Glow";
    const int column = static_cast<int>(indicatorLayer_->children().size()) + 1;
    kit::buildImageObject(
        context_.ui, *indicatorLayer_, glow,
        {.position = context_.geometry.indicatorPosition(column), .size = context_.ui.screen.stretch(indicatorSize)});
}

void BoardView::show(const model::NewRow& row) {
    indicatorLayer_->removeChildren();
    // The number of rows is ignored: whatever changes rows here takes the same time, so the board
    // rises as one.
    followGrid([this](int /*rows*/) { return context_.state.tileBoard.tileMoveTime; });
    showSlides(row.overflow.slides);
    showSlides(row.effects.slides);
    for (const model::TileId id : row.effects.recoloured) {
        if (const Ref<TileView> view = tile(id)) {
            view->flashUp();
        }
    }
}

void BoardView::show(const model::TapResult& tap, Millis untilNextTick) {
    followGrid([&](int rows) { return model::fallTime(context_.state.tileBoard, rows, untilNextTick); });
    for (const model::EffectTap& effectTap : tap.effectTaps) {
        show(effectTap);
    }
}

// The release itself is not read. The pass serves to show the tiles' current content again,
// without any movement time.
void BoardView::show(const model::ComboRelease& /*release*/) {
    followGrid([](int /*rows*/) { return 0ms; });
}

// One delay runs on through the whole board, 36 ms a cell, counted for empty cells too, and the
// columns of a row go in random order. Row 3 falls by 40 * 3 + 40 = 160 units in 210 ms, so the
// higher a tile starts, the farther and longer it drops.
void BoardView::collapseBoard() {
    kit::GameUi& ui = context_.ui;
    Millis delay{};
    for (int row = 1; row <= model::boardRows; ++row) {
        bool ticks = true;
        for (const int column : ui.random.generateRandomTableOrder(model::boardColumns)) {
            delay += tileDropDelaySpace;
            // Flipped before its first use, so the second, fourth and so on of a row tick, and the
            // first stays silent.
            ticks = !ticks;
            const Ref<TileView> view = tile(context_.state.tileGrid[{row, column}].id);
            // Stretched like the board it falls from: on a screen taller than the content, an upper row's tile would
            // otherwise stop with its top still inside the board's mask.
            scope().transition(view, {.y = ui.screen.nh(tileRowDropHeight * row + tileDropHeightBase),
                                      .delta = true,
                                      .time = tileDropSpeed * row,
                                      .delay = delay});
            if (view && ticks) {
                playAfter(ui, collapseSounds_, kit::Fx::tic01, delay);
            }
        }
    }
}

Ref<TileView> BoardView::tile(model::TileId id) const {
    const auto found = tiles_.find(id);
    return found == tiles_.end() ? Ref<TileView>() : found->second;
}

// Takes the old map apart while building the new one: a view claimed by a cell leaves an unset
// entry behind, so what is still set at the end belongs to tiles gone from the grid.
void BoardView::followGrid(const std::function<Millis(int rows)>& timeToMove) {
    std::map<model::TileId, Ref<TileView>> leftOver = std::exchange(tiles_, {});
    for (const Cell cell : model::allCells) {
        const model::BoardCell& content = context_.state.tileGrid[cell];
        if (content.isEmpty()) {
            continue;
        }
        Ref<TileView> view = std::exchange(leftOver[content.id], {});
        if (!view) {
            // A new tile rises into its place from the cell below.
            view = tileLayer_->add<TileView>(context_, content.color, Cell{cell.row - 1, cell.column});
            view->toBack();
        }
        // Only a change of row takes time. A tile falling from row 5 to row 2 asks for
        // timeToMove(3), a new one for timeToMove(1), and a shift within a row gets 0 ms.
        if (const int rows = std::abs(cell.row - view->cell().row); view->cell() != cell) {
            view->moveTo(cell, rows > 0 ? timeToMove(rows) : 0ms);
        }
        view->show(content);
        tiles_[content.id] = view;
    }
    for (const auto& [id, view] : leftOver) {
        view.remove();
    }
}

void BoardView::showSlides(const std::vector<model::EffectSlide>& slides) {
    const Vec2 pitch = context_.geometry.pitch;
    for (const model::EffectSlide& slide : slides) {
        if (const Ref<TileView> view = tile(slide.onto)) {
            // Rows count upwards but y grows downwards, hence the opposite signs: a slide of 2
            // columns and 1 row gives {-2 * pitch.x, pitch.y}.
            view->slideEffectIn({-slide.columns * pitch.x, slide.rows * pitch.y}, effectSlideTime);
        }
    }
}

void BoardView::show(const model::EffectTap& tap) {
    using enum model::EffectTap::Kind;
    // Comes before the lookup, so the sound plays even if the tile has already left the board.
    if (tap.kind != pushBlocked) {
        context_.ui.sound.play(kit::Fx::touchWobble01);
    }
    const Ref<TileView> view = tile(tap.tile);
    if (!view) {
        return;
    }
    if (tap.kind == pushBlocked) {
        view->nudge(tap.side);
    } else if (tap.kind == pushMoved) {
        view->slideEffectIn({-tap.side * context_.geometry.pitch.x, 0}, pushSlideTime);
    } else if (tap.kind == fingerPressed) {
        // Flipped before use, so the first press nudges to side -1 and the next to side 1.
        view->nudge(fingerSide_ = -fingerSide_);
    }
}

}  // namespace battle
