/*
 * Builds the still scenery of the backpack into `parent`. Every band is derived from the heights
 * of the two separators: the wall lies between them and the tray runs from the lower one to the
 * bottom edge. The result hands on the crest, which the scene fades, the area that the grid may
 * fill, and the rise already applied to the lower separator.
 */
#include "screens/backpack/background.h"

#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/menu_background.h"

namespace backpack {
namespace {

constexpr Vec2 stoneTileSize{175, 175};
constexpr Color wallTop = Color::grey(0.4);
constexpr Color wallBottom = Color::grey(0.15);
constexpr double crestAlpha = 0.9;
constexpr Vec2 crestMaskScale{2, 0.61};
constexpr Vec2 crestMaskOffset{0, -20};
constexpr double trayShare = 0.98;
constexpr double trayAlpha = 0.5;
constexpr Color trayTint = Color::grey(0.15);

Ref<Image> buildWall(GameUi& ui, Group& parent, const Box& wall) {
    kit::newTiledImage(parent, ui.art.picture("art/menus/background_stone.png"),
                       {.area = wall, .tileSize = stoneTileSize});
    const Ref<engine::Rect> shade = parent.add<engine::Rect>(wall.size(), wallTop);
    shade->bottomFill = wallBottom;
    // Multiplying darkens the stone without hiding it: the wall keeps 40% of its brightness at the
    // top and 15% at the bottom.
    shade->blendMode = engine::BlendMode::multiply;
    shade->setPosition(wall.centre());

    // The crest is wider than the screen, and must not spill onto the next one as the two slide.
    const Ref<Group> window = parent.addGroup();
    window->clip = wall;
    Ref<Image> crest =
        buildImageObject(ui, *window, {"menus", "crest"}, {.position = wall.centre(), .alpha = crestAlpha});
    crest->mask = ui.art.mask("menus", "scrollViewMask");
    crest->mask->scale = ui.screen.stretch(crestMaskScale);
    crest->mask->position = ui.screen.stretch(crestMaskOffset);
    return crest;
}

}  // namespace

Background buildBackpackBackground(GameUi& ui, Group& parent) {
    const kit::ScreenLayout& screen = ui.screen;
    const Box& visible = screen.visibleArea;
    // The panels do not stretch, so on a taller screen the wall moves up with them and the grid gains the room.
    const double rise = kit::ScreenLayout(Box::at({}, kit::contentSize)).separatorTop(1) - screen.separatorTop(1);
    // If the top separator sits at 100 on the reference layout and at 60 here, `rise` is 40 and
    // this separator also moves up by 40. On the reference layout itself the rise is 0.
    const double bottomSeparator = kit::inventoryObjectPosition::bottomSeperator - rise;
    const Box tray{visible.left, bottomSeparator + screen.menuSeparatorHeight, visible.right, visible.bottom};
    // Grown by a separator's height at both ends before shrinking, so the area reaches slightly
    // under the separators. A 1000 by 400 tray with separators of 20 gives 980 by 431.2.
    const Box scrollArea =
        Box::around(tray.centre(), (tray.size() + Vec2{0, 2 * screen.menuSeparatorHeight}) * trayShare);

    const Box wall{visible.left, screen.separatorBottom(1), visible.right, bottomSeparator};

    const Ref<Group> group = createBackground(ui, parent, wall);
    const Ref<Image> crest = buildWall(ui, *group, wall);
    buildSeparator(ui, *group, screen.separatorTop(1));
    buildImageObject(
        ui, *group, {"inventory", "inventoryBackground"},
        {.position = scrollArea.centre(), .size = scrollArea.size(), .alpha = trayAlpha, .tint = trayTint});
    buildSeparator(ui, *group, bottomSeparator);
    return {crest, scrollArea, rise};
}

}  // namespace backpack
