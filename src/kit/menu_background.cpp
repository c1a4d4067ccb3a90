#include "kit/menu_background.h"

#include "base/text.h"
#include "engine/transition.h"
#include "kit/game_ui.h"
#include "kit/geometry.h"
#include "kit/images.h"

namespace kit {
namespace {

constexpr NineSliceSpec edging{.region = {0, 0, 256, 32},
                               .leftWidthSize = 0.3,
                               .centerWidthSize = 0.4,
                               .topHeightSize = 0.3,
                               .centerHeightSize = 0.4};
constexpr int clearMiddle = 4;
/// So that no rounding opens a gap between the base and the wall.
constexpr double wallOverlap = 2;
constexpr Vec2 stoneTileSize{175, 175};
constexpr double crestSize = 425;
constexpr double crestAlpha = 0.9;
constexpr Millis crestTurnTime = 230000ms;
/// In units, at the edge of the crest's round.
constexpr double crestStepAtEdge = 0.75;

constexpr Vec2 bannerSize{374, 100};
/// The inner edges of the posts at the banner's ends, from its centre, as drawn.
constexpr double postInnerEdge = 159.9;
/// Between the title's outline and a post, or whatever stands beside the title.
constexpr double titleClearance = 5;
/// How far the outline face's stroke reaches past a text's box, as a share of the font size.
constexpr double outlineReach = 0.05;
constexpr double longTitleLength = 16;
constexpr double longTitleReduction = 3;

/// A long title is drawn a little smaller; how long that is follows the screen's width.
double titleFontSize(const GameUi& ui, const std::string& title, double titleSize) {
    return ui.nh(titleSize - (base::characterCount(title) >= ui.nw(longTitleLength) ? longTitleReduction : 0));
}

/// A software GL pays for every pixel that it draws, seen or not.
void buildBase(GameUi& ui, Group& parent, const Box& shownPart) {
    const Vec2 screenSize = ui.screen.visibleArea.size();
    const Ref<Group> base = parent.addGroup();
    base->clip = shownPart;
    buildPicture(ui, *base, "art/menus/menu_base_01.png", {.position = contentCentre, .size = screenSize});

    engine::Sheet slices = ui.art.sheet("menus", "menu_base_02");
    slices.frames = nineSliceFrameSetup(edging);
    newNineSliceImage(ui, *base, slices, {.size = screenSize, .position = contentCentre})->parts[clearMiddle].remove();
}

}  // namespace

Ref<Group> createBackground(GameUi& ui, Group& parent, const Box& wall) {
    const Box& visible = ui.screen.visibleArea;
    Ref<Group> background = parent.addGroup();
    buildBase(ui, *background, {visible.left, visible.top, visible.right, wall.top + wallOverlap});
    buildBase(ui, *background, {visible.left, wall.bottom - wallOverlap, visible.right, visible.bottom});
    return background;
}

Box menuWallArea(const ScreenLayout& screen) {
    return {screen.visibleArea.left, screen.separatorBottom(1), screen.visibleArea.right, screen.separatorTop(3)};
}

Ref<Image> createBackgroundForeground(GameUi& ui, Group& background) {
    const ScreenLayout& screen = ui.screen;
    const Box wall = menuWallArea(screen);
    newTiledImage(background, ui.art.picture("art/menus/background_stone.png"),
                  {.area = wall, .tileSize = screen.stretch(stoneTileSize)});
    buildPicture(ui, background, "art/menus/background_overlay.png",
                 {.position = wall.centre(), .size = wall.size(), .blendMode = engine::BlendMode::multiply});

    // The crest is wider than the screen, and must not spill onto the next one as the two slide.
    const Ref<Group> crestWindow = background.addGroup();
    crestWindow->clip = wall;
    Ref<Image> crest =
        buildPicture(ui, *crestWindow, "art/menus/crest.png",
                     {.position = wall.centre(), .size = Vec2{1, 1} * ui.nw(crestSize), .alpha = crestAlpha});
    // Frame by frame, since screens cancel all transitions as they please. A frame turns the crest's edge by a small
    // fraction of a unit, so it is shown in steps that move the edge by `crestStepAtEdge`: a smooth turn still, and
    // most frames find nothing new to draw.
    const double degreesAFrame = (ui.random.between(0, 1) == 0 ? 360 : -360) * (engine::frameTime / crestTurnTime);
    const double degreesAStep = degreesMoving(ui.nw(crestSize) / 2, crestStepAtEdge);
    crest->scope().onFrame([&image = *crest, degreesAFrame, degreesAStep, turned = 0.0]() mutable {
        turned += degreesAFrame;
        image.rotation = engine::stepped(0, turned, degreesAStep);
    });

    for (const int separator : {1, 2, 3}) {
        buildSeparator(ui, background, screen.separatorTop(separator));
    }
    return crest;
}

Ref<Image> buildSeparator(GameUi& ui, Group& parent, double top) {
    const Vec2 size{ui.screen.visibleArea.width(), ui.screen.menuSeparatorHeight};
    return buildPicture(ui, parent, "art/menus/menu_separator.png",
                        {.position = {contentCentre.x, top + size.y / 2}, .size = size});
}

MenuBanner::MenuBanner(Group& parent, GameUi& ui, const std::string& title, double titleSize)
    : Group(parent),
      fontSize_(titleFontSize(ui, title, titleSize)),
      roomLeft_(-ui.nw(postInnerEdge) + titleClearance),
      roomRight_(ui.nw(postInnerEdge) - titleClearance) {
    setPosition({contentCentre.x, (ui.screen.separatorBottom(1) + ui.screen.separatorTop(2)) / 2});
    titleBannerImage = buildPicture(ui, *this, "art/menus/titleBar_banner.png", {.size = bannerSize, .scaled = true});
    titleBannerTextGroup =
        textWithEffects(ui, *this, {.fontSize = fontSize_, .color = colors::whiteText, .align = Align::center});
    setTitle(title);
}

void MenuBanner::setTitle(const std::string& title) {
    titleBannerTextGroup->setText(title);
    fitTitle();
}

void MenuBanner::shiftTitle(double distance) {
    titleBannerTextGroup->x += distance;
    fitTitle();
}

void MenuBanner::keepTitleClearOf(const Box& neighbour) {
    const double left = contentToLocal({neighbour.left, neighbour.top}).x;
    const double right = contentToLocal({neighbour.right, neighbour.bottom}).x;
    if ((left + right) / 2 > titleBannerTextGroup->x) {
        roomRight_ = std::min(roomRight_, left - titleClearance);
    } else {
        roomLeft_ = std::max(roomLeft_, right + titleClearance);
    }
    fitTitle();
}

void MenuBanner::fitTitle() {
    Label& label = *titleBannerTextGroup;
    label.setFontSize(fontSize_);
    // A centred title reaches as far to either side, and its shadow a little farther to the right.
    const double halfWidthPerSize = label.textSize().x / fontSize_ / 2 + outlineReach;
    const double shadow = label.textShadowObject ? std::max(0.0, label.textShadowObject->x) : 0;
    const double largest = std::min(label.x - roomLeft_, roomRight_ - shadow - label.x) / halfWidthPerSize;
    if (largest < fontSize_) {
        label.setFontSize(std::max(0.0, largest));
    }
}

Ref<MenuBanner> createMenuBanner(GameUi& ui, Group& parent, const std::string& title, double titleSize) {
    return parent.add<MenuBanner>(ui, title, titleSize);
}

}  // namespace kit
