/*
 * Builds a strip across the corridor with a picture and a title, for a win or a loss, and starts
 * its entrance. The layout is finished at full size first; then the banner is made transparent and
 * its foreground shrunk, for the transitions to bring back.
 */
#include "screens/battle/end_banner.h"

#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/menu_background.h"

namespace battle {
namespace {

/// The heights count downwards from the middle of the strip.
struct Design {
    const char* textKey;
    const char* picture;
    double stripHeight;
    double titleY;
    double pictureY;
    /// Above half the corridor's height.
    double lift;
};

constexpr Design clearDesign{"dungeonClear", "lootPile", 135, 55, -27, 0};
constexpr Design lostDesign{"dungeonLost", "skullPile", 105, 35, -38, 30};
constexpr double stripStroke = 10;
constexpr double titleSize = 65;
constexpr double startScale = 0.8;
constexpr Millis transitionTime = 1000ms;

}  // namespace

EndBanner::EndBanner(Group& parent, const Context& context, Kind kind) : Group(parent) {
    kit::GameUi& ui = context.ui;
    const Design& design = kind == Kind::clear ? clearDesign : lostDesign;
    const Box& corridor = context.geometry.corridorArea;
    // At half the corridor's height, counted from the content area's top: a taller screen shows more corridor above.
    setPosition({corridor.centre().x, corridor.bottom / 2 - ui.nh(design.lift)});

    // The extra width puts the strip's ends 5 units beyond the corridor on either side, which
    // moves the border there outwards.
    const Ref<engine::Rect> strip =
        add<engine::Rect>(Vec2{corridor.width() + stripStroke, ui.nh(design.stripHeight)}, Color::grey(0.2));
    strip->strokeWidth = stripStroke;
    strip->strokeColor = Color::grey(0.1);
    foregroundGroup_ = addGroup();
    kit::buildImageObject(ui, *foregroundGroup_, {"menus", design.picture}, {.position = {0, design.pictureY}});
    const Ref<kit::MenuBanner> title =
        kit::createMenuBanner(ui, *foregroundGroup_, ui.texts[design.textKey], titleSize);
    title->setPosition({0, ui.nh(design.titleY)});
    title->titleBannerTextGroup->y -= 1;
    // Measured before the foreground is scaled down, or the bounds would be those of the shrunken
    // start.
    restBounds_ = *localBounds();

    alpha = 0;
    foregroundGroup_->setScale(startScale);
    // The fade runs from 500 to 1000 ms and the bounce from 650 to 1000 ms, so both end together,
    // and for its first 150 ms the fade shows the foreground still at 0.8.
    scope().transition(this, {.alpha = 1, .time = transitionTime / 2, .delay = transitionTime / 2});
    scope().transition(
        foregroundGroup_,
        {.scale = 1, .time = transitionTime - bounceDelay, .delay = bounceDelay, .easing = Ease::outBounce});
}

}  // namespace battle
