/*
 * Builds the separator and two layers of rays that turn about the loot's centre at different
 * speeds, one brightening and one darkening what lies behind. The transitions repeat without end,
 * so nothing has to drive them after the call.
 */
#include "screens/loot/bursts.h"

#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/menu_background.h"

namespace loot {
namespace {

constexpr double backgroundSplitPositonY = 470;
constexpr double burstScale = 2.5;
constexpr double maskHeightScale = 0.275;
constexpr int largestStartAngle = 45;

struct Burst {
    engine::BlendMode blendMode;
    double alpha;
    Millis rotationTime;
};
constexpr Burst bursts[]{{engine::BlendMode::add, 0.05, 120000ms}, {engine::BlendMode::multiply, 0.4, 230000ms}};

}  // namespace

void buildBursts(GameUi& ui, Group& parent, Vec2 lootCenterXY) {
    const double splitY = ui.nh(backgroundSplitPositonY);
    buildSeparator(ui, parent, splitY - ui.screen.menuSeparatorHeight / 2);

    // The rays turn inside a group that stands still, and so does its mask.
    const Ref<Group> window = parent.addGroup(lootCenterXY);
    window->mask = ui.art.mask("menus", "scrollViewMask");
    // The mask spans the visible width; its height factor is 0.275 * 2.5 = 0.6875 before nh()
    // converts it.
    window->mask->scale = {ui.screen.visibleArea.width() / window->mask->size.x, ui.nh(maskHeightScale) * burstScale};

    for (const Burst& burst : bursts) {
        const double startAngle = ui.random.between(1, largestStartAngle);
        const Ref<Image> rays = buildImageObject(
            ui, *window, {"menus", "burst"},
            {.scale = burstScale, .rotation = startAngle, .alpha = burst.alpha, .blendMode = burst.blendMode});
        // A whole turn from the layer's own start angle, say 30 to 390, ends on the picture it
        // began with, so the repeat shows no jump.
        rays->scope().transition(
            rays, {.rotation = startAngle + 360, .time = burst.rotationTime, .iterations = engine::forever});
    }
}

}  // namespace loot
