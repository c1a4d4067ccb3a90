/*
 * Draws the lessons' pictures from sprites, tiles and raider cards, all placed relative to the
 * origin of the group passed in. Small helpers add one tile, arrow, card or labelled bar, and the
 * public functions combine them. No state is kept between calls: what is drawn belongs to the
 * group. specialAttack draws nothing itself but returns a function that does.
 */
#include "screens/battle/lesson_pictures.h"

#include "kit/game_ui.h"
#include "kit/popup.h"
#include "screens/battle/looks.h"
#include "screens/battle/raider_card.h"
#include "screens/battle/wave_view.h"

namespace battle::pictures {
namespace {

using enum model::ColorCode;

constexpr double tilePitch = 31;
constexpr Vec2 tileSize{30, 30};
constexpr double stackScale = 0.85;
constexpr double cardScale = 0.75;
constexpr double monsterScale = 0.6;
/// The icon grows with its name.
constexpr SpecialAttackTagLook tagLook{.fontSize = 15, .iconScale = 15 * 0.8 / 13, .nameX = 15 * 0.8 / 13 * 9 + 1};
constexpr Vec2 barPosition{0, -12};
// Follows nameX, so a change of font size moves the tag along. At size 15 nameX is about 9.3 and x
// about -55.7.
constexpr Vec2 tagPosition{-64 + tagLook.nameX - 1, 12};
/// From an arrow's tip to its centre.
constexpr double arrowReach = 27;

// The values go straight into the arrow's rotation in addArrow, so they are not free to change.
enum class Pointing { left = 90, right = -90 };

void addArrow(kit::GameUi& ui, Group& picture, Vec2 tip, Pointing pointing) {
    // The arrow's body lies on the side it points away from. Pointing right with its tip at 18,
    // its centre is at 18 - 27 = -9.
    const double side = pointing == Pointing::left ? 1 : -1;
    kit::buildTutorialArrow(ui, picture,
                            {.position = tip + Vec2{side * arrowReach, 0},
                             .rotation = static_cast<double>(pointing),
                             .arrowRotation = 180});
}

/// `place` counts tiles from the middle, rightwards and downwards.
void addTile(kit::GameUi& ui, Group& picture, ColorCode color, Vec2 place) {
    kit::buildImageObject(ui, picture, tileImage(color), {.position = place * tilePitch, .size = tileSize});
}

Ref<RaiderCard> addCard(kit::GameUi& ui, Group& picture) {
    const Ref<RaiderCard> card = picture.add<RaiderCard>(ui, Raider::red);
    card->setScale(cardScale);
    card->y = -4;
    return card;
}

Ref<RaiderCard> addCardWithArrow(kit::GameUi& ui, Group& picture, Pointing pointing) {
    const Ref<RaiderCard> card = addCard(ui, picture);
    // meterX is measured in the card's own units, while the arrow hangs in the unscaled picture,
    // hence the factor. An arrow pointing left goes to the right edge, and one pointing right to
    // the left edge.
    const double edge = (RaiderCard::meterX + 8) * cardScale;
    addArrow(ui, picture, {pointing == Pointing::left ? edge : -edge, card->y}, pointing);
    return card;
}

// Returns the tag so that a caller can aim an arrow at its bounds.
Ref<Group> addBarWithTag(kit::GameUi& ui, Group& picture, model::SpecialEffect effect) {
    kit::buildImageObject(ui, picture, {"character", "healthBarMonster"}, {.position = barPosition});
    const Ref<Group> tag = buildSpecialAttackTag(ui, picture, effect, tagLook);
    tag->setPosition(tagPosition);
    return tag;
}

}  // namespace

void tileGroups(kit::GameUi& ui, Group& picture) {
    // Three groups of three touching tiles: a red row, a green corner and a blue corner.
    // Subtracting 1 turns indices 0 to 2 into places -1 to 1.
    constexpr ColorCode rows[3][3]{{red, red, red}, {green, green, blue}, {green, blue, blue}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            addTile(ui, picture, rows[row][column], {column - 1.0, row - 1.0});
        }
    }
}

void risingStacks(kit::GameUi& ui, Group& picture) {
    // The tallest stack measures 4 * 31 + 30 = 154, which this brings down to about 131.
    picture.setScale(stackScale);
    for (int column = 0; column < 3; ++column) {
        // The columns get 1, 3 and 5 tiles, built upwards from place 2; the last one ends at -2.
        for (int height = 0; height <= 2 * column; ++height) {
            addTile(ui, picture, model::randomTileColor(ui.random), {column - 1.0, 2.0 - height});
        }
    }
}

void yellowTiles(kit::GameUi& ui, Group& picture) {
    for (const double column : {-1, 0, 1}) {
        addTile(ui, picture, yellow, {column, 0});
    }
}

void swipe(kit::GameUi& ui, Group& picture) {
    kit::buildImageObject(ui, picture, {"dungeonInterface", "gestureVertical"}, {.position = {0, 35}});
    kit::buildTutorialArrow(ui, picture, {.position = {0, -50}});
}

void healthMeter(kit::GameUi& ui, Group& picture) {
    addCardWithArrow(ui, picture, Pointing::right);
}

void staminaMeter(kit::GameUi& ui, Group& picture) {
    addCardWithArrow(ui, picture, Pointing::left);
}

void emptyStaminaMeter(kit::GameUi& ui, Group& picture) {
    addCardWithArrow(ui, picture, Pointing::left)->stamina->jumpTo(1);
}

void fallenRaider(kit::GameUi& ui, Group& picture) {
    const Ref<RaiderCard> card = addCard(ui, picture);
    card->health->jumpTo(1);
    card->stamina->jumpTo(1);
    card->setFallen(true);
}

void targetedWasp(kit::GameUi& ui, Group& picture) {
    kit::buildImageObject(ui, picture, {"character", "wasp"}, {.position = {0, 4}, .scale = monsterScale});
    const Ref<Group> reticle = buildReticle(ui, picture);
    reticle->setScale(0.75);
    // The bounds are read after the scaling, so that the tip lands 4 inside the reticle's visible
    // right edge.
    addArrow(ui, picture, {reticle->boundsInParent().right - 4, 0}, Pointing::left);
}

void wolf(kit::GameUi& ui, Group& picture) {
    kit::buildImageObject(ui, picture, {"character", "wolf"}, {.position = {-28, 0}, .scale = monsterScale});
    // Only x is set, to about 34.3, which puts the tag to the right of the wolf; y stays as built.
    buildSpecialAttackTag(ui, picture, model::SpecialEffect::speed, tagLook)->x = 26 + tagLook.nameX - 1;
}

void monsterBar(kit::GameUi& ui, Group& picture) {
    addBarWithTag(ui, picture, model::SpecialEffect::speed);
}

LessonPicture specialAttack(model::SpecialEffect effect) {
    // The effect is captured by value because the picture is drawn after specialAttack has
    // returned.
    return [effect](kit::GameUi& ui, Group& picture) {
        const Ref<Group> tag = addBarWithTag(ui, picture, effect);
        // The tag sits at y 12, so the tip is at y 16, 2 beyond its right edge.
        addArrow(ui, picture, {tag->boundsInParent().right + 2, tag->y + 4}, Pointing::left);
    };
}

void specialDungeon(kit::GameUi& ui, Group& picture) {
    const Ref<Image> icon = kit::buildImageObject(ui, picture, {"dungeonMenu", "dungeonType_icon", 3});
    // The tip depends on the icon's own width, so a different image needs no new number.
    addArrow(ui, picture, {icon->width / 2, 0}, Pointing::left);
}

void goldForChests(kit::GameUi& ui, Group& picture) {
    kit::buildImageObject(ui, picture, kit::imageOf(model::LootDrop::gold), {.position = {-84, 0}, .scale = 0.8});
    kit::buildImageObject(ui, picture, {"global", "chests", 5}, {.position = {64, 0}, .scale = 0.65});
    // The arrow fills the gap between the gold at -84 and the chests at 64, pointing at the
    // chests.
    addArrow(ui, picture, {18, 0}, Pointing::right);
}

void raidersIcon(kit::GameUi& ui, Group& picture) {
    kit::buildImageObject(ui, picture, {"menus", "raidersIcon"});
}

}  // namespace battle::pictures
