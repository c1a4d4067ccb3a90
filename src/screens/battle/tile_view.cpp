/*
 * Draws a board tile and keeps its effect in step with the model. The group itself carries the
 * position on the board, `body_` inside it takes the nudges, and `effectLook_` inside that holds
 * the overlay, count and arrow. moveTo() records the cell, from which show() picks the sided
 * pictures, the taps needed and the bomb's hue, so a tile that changes its cell should be moved
 * before it is shown. show() rebuilds the effect's pictures when their key changes, and otherwise
 * refreshes just the text and the hue.
 */
#include "screens/battle/tile_view.h"

#include <algorithm>

#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/popup.h"
#include "model/battle/tile_effects.h"
#include "screens/battle/looks.h"

namespace battle {
namespace {

using model::SpecialEffect;

/// Chosen to make the four colours equally dark.
constexpr model::EnumMap<ColorCode, double> blindGrey{{0, 0.5, 0.4, 0.425, 0.4}};
constexpr double iceCountSize = 30;
/// For a tile in the left half; mirrored in the right.
constexpr Vec2 arrowOffset{25, -25};
constexpr double arrowTurn = 45;
constexpr double arrowNumberSize = 25;
constexpr double nudgeDistance = 15;
constexpr Millis nudgeTime = 100ms;
constexpr Flash recolourFlash{.brightness = 0.8, .rise = 60ms, .fall = 240ms, .fallEasing = Ease::outExpo};

std::string overlaySheet(SpecialEffect effect, Cell cell) {
    // Push has a picture for each direction, chosen by the half of the board; the others have one
    // sheet named after the effect.
    if (effect == SpecialEffect::push) {
        return model::isInLeftHalf(cell) ? "pushLeftTile" : "pushRightTile";
    }
    return std::string(model::nameOf(effect)) + "Tile";
}

}  // namespace

TileView::TileView(Group& parent, const Context& context, ColorCode color, Cell cell)
    : Group(parent), context_(context), cell_(cell), body_(addGroup()) {
    setPosition(context.geometry.centreOf(cell));
    tile_ = kit::buildImageObject(context.ui, *body_, tileImage(color), {.size = context.geometry.tileSize});
}

void TileView::moveTo(Cell cell, Millis time) {
    const Vec2 centre = context_.geometry.centreOf(cell);
    x = centre.x;
    // A move within the row leaves a running glide alone, since its goal is still right. A new row
    // cancels the glide first, or the old one would go on pulling y to the former row.
    if (cell.row != cell_.row) {
        glide_.cancel();
        if (time > 0ms) {
            glide_ = scope().transition(this, {.y = centre.y, .time = time});
        } else {
            y = centre.y;
        }
    }
    // Comes last, because the comparison above needs the former row.
    cell_ = cell;
}

void TileView::show(const model::BoardCell& tile) {
    if (tile.blinded) {
        greyOut(*tile_, blindGrey[tile.color]);
    }
    if (!tile.effect) {
        effectLook_.remove();
        shownEffect_.reset();
        return;
    }

    const model::TileEffect& effect = *tile.effect;
    // The key holds what the pictures depend on: the half decides the push sheet and the arrow's
    // side, and the frame the slime's look. A countdown on ice leaves the key as it is, so that
    // the overlay is not rebuilt for a new number.
    if (const std::tuple look(effect.kind, overlayFrame(effect), model::isInLeftHalf(cell_)); shownEffect_ != look) {
        shownEffect_ = look;
        effectLook_.remove();
        effectLook_ = body_->addGroup();
        showOverlay(effect);
        if (effect.arrow) {
            showArrow();
        }
    }
    if (count_) {
        // With an arrow the number is the taps still needed from this cell, otherwise the effect's
        // remaining time.
        count_->setText(std::to_string(effect.arrow ? model::tapsNeeded(effect, cell_) : effect.time));
    }
    if (effect.arrow) {
        toFront();
    }
    const std::vector<double>& bombAngles = context_.ui.tuning.tileGame.bombAngles;
    if (effect.kind == SpecialEffect::bomb && !bombAngles.empty()) {
        // Rows count from 1, and those beyond the list share its last angle: with three angles,
        // row 2 takes index 1 and row 5 takes index 2. Set on each call, because the row can
        // change while the overlay stays.
        overlay_->filter = Filter::hue(bombAngles[std::min<std::size_t>(cell_.row, bombAngles.size()) - 1]);
    }
}

void TileView::slideEffectIn(Vec2 offset, Millis time) {
    if (effectLook_) {
        toFront();
        springBack(*effectLook_, offset, {.time = time, .easing = Ease::outBack});
    }
}

// `side` is the direction and factor of the shift: -1 gives 15 to the left, 1 gives 15 to the
// right.
void TileView::nudge(int side) {
    toFront();
    springBack(*body_, {side * nudgeDistance, 0}, {.time = nudgeTime, .easing = Ease::outBack});
}

void TileView::flashUp() {
    flash(*tile_, recolourFlash);
}

void TileView::showOverlay(const model::TileEffect& effect) {
    kit::GameUi& ui = context_.ui;
    overlay_ = kit::buildImageObject(ui, *effectLook_,
                                     {"dungeonInterface", overlaySheet(effect.kind, cell_), overlayFrame(effect)},
                                     {.scaled = true});
    if (effect.kind == SpecialEffect::ice) {
        count_ = kit::textWithEffects(ui, *effectLook_,
                                      {.fontSize = iceCountSize,
                                       .color = kit::colors::iceTileColor,
                                       .outlineColor = kit::colors::iceTileOutlineColor,
                                       .hasShadow = false});
    }
}

void TileView::showArrow() {
    // In the left half the arrow sits at (25, -25) turned by 45 degrees, in the right half at
    // (-25, -25) turned by -45.
    const double side = model::isInLeftHalf(cell_) ? 1 : -1;
    const Ref<Group> arrow = kit::buildTutorialArrow(
        context_.ui, *effectLook_,
        {.position = {side * arrowOffset.x, arrowOffset.y}, .rotation = side * arrowTurn, .arrowRotation = 180});
    count_ = kit::textWithEffects(context_.ui, *arrow, {.fontSize = arrowNumberSize, .color = kit::colors::greyText});
    // The number is a child of the turned arrow, so the opposite turn keeps it upright.
    count_->rotation = -arrow->rotation;
}

int TileView::overlayFrame(const model::TileEffect& effect) const {
    if (effect.kind != SpecialEffect::slime) {
        return 1;
    }
    // A slime shows the life that it came to this tile with, which the same pass has since lowered by one.
    const int frames = static_cast<int>(context_.ui.art.sheet("dungeonInterface", "slimeTile").frames.size());
    // A slime that started with 3 and now has 2 shows frame 3; a fresh one with 3 of 3 is held at
    // 3 by startTime. The upper bound is at least 1, because std::clamp needs bounds in order even
    // if the sheet has no frames.
    return std::clamp(std::min(effect.time + 1, effect.startTime), 1, std::max(frames, 1));
}

}  // namespace battle
