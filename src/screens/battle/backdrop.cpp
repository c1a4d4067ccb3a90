/*
 * Builds the still picture behind the tiles as one group: tiled stone, a multiplied shade, a
 * separator, a glow and the wooden-piece frame, added in that order. Sizes and places come from
 * the geometry in the context, so nothing here has to be moved afterwards. The frame can also be
 * built alone with a tint, which is how the board cover gets a darkening of exactly the same
 * shape.
 */
#include "screens/battle/backdrop.h"

#include <array>

#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/menu_background.h"

namespace battle {
namespace {

constexpr Vec2 boardSize{350, 335};
constexpr Vec2 glowBorder{20, 19};
/// A left cap, four middle pieces and a right cap.
constexpr std::array framePieces{1, 2, 2, 2, 2, 3};

void buildBoardGlow(const Context& context, Group& parent) {
    kit::GameUi& ui = context.ui;
    engine::Sheet slices = ui.art.sheet("dungeonInterface", "tileBoardGlow");
    // The fractions are shares of the sheet: 0.40625 on the left and 0.1875 in the centre leave
    // 0.40625 for the right, and 0.5 and 0.25 leave 0.25 for the bottom.
    slices.frames = kit::nineSliceFrameSetup({.region = Box::at({}, slices.size),
                                              .leftWidthSize = 0.40625,
                                              .centerWidthSize = 0.1875,
                                              .topHeightSize = 0.5,
                                              .centerHeightSize = 0.25});
    const Box& area = context.geometry.boardArea;
    // The border counts twice across but once in height, which gives 390 by 354 before stretching,
    // because the image stands on the bottom edge.
    kit::newNineSliceImage(ui, parent, slices,
                           {.size = ui.screen.stretch(boardSize + Vec2{2 * glowBorder.x, glowBorder.y}),
                            .position = {area.centre().x, area.bottom},
                            .anchor = {0.5, 1}});
}

}  // namespace

void buildBackdrop(const Context& context, Group& parent) {
    kit::GameUi& ui = context.ui;
    const Box& area = context.geometry.boardArea;
    const Ref<Group> layer = parent.addGroup();

    const engine::Frame stone = ui.art.frame({"menus", "background_stone"});
    kit::newTiledImage(*layer, stone, {.area = area, .tileSize = stone.size});
    // Starts half a separator's height above the stone, where the corridor ends, so the separator
    // is built on that line.
    const Box shaded{area.left, context.geometry.corridorArea.bottom, area.right, area.bottom};
    kit::buildImageObject(
        ui, *layer, {"menus", "background_overlayBox", -2},
        {.position = shaded.centre(), .size = shaded.size(), .blendMode = engine::BlendMode::multiply});
    kit::buildSeparator(ui, *layer, shaded.top);
    buildBoardGlow(context, *layer);
    buildBoardFrame(context, *layer);
}

Ref<Group> buildBoardFrame(const Context& context, Group& parent, Color tint) {
    const Ref<Group> frame = parent.addGroup();
    double width = 0;
    for (const int piece : framePieces) {
        // The position reads the width summed so far, before this piece's own width is added to
        // it.
        width += kit::buildImageObject(context.ui, *frame, {"dungeonInterface", "tileBoard", -piece},
                                       {.position = {width, 0}, .scaled = true, .anchor = {0, 0.5}, .tint = tint})
                     ->width;
    }
    // Pieces that add up to 300 now run from -150 to 150, which puts the group's origin in the
    // middle.
    for (const Ref<engine::Node>& piece : frame->children()) {
        piece->x -= width / 2;
    }
    const Box& area = context.geometry.boardArea;
    frame->setPosition({area.centre().x, area.bottom - frame->size().y / 2});
    return frame;
}

}  // namespace battle
