/*
 * Builds a raider's card in coordinates around its centre, with y growing downwards from -200 to
 * 200. The portrait hangs from the top edge and a backing stands on the bottom one; the worn gear
 * is stacked upwards over the backing, each icon returning its top as the base for the next. The
 * total gear level is drawn last.
 */
#include "screens/menus/raider_card.h"

#include <algorithm>

#include "kit/game_ui.h"
#include "kit/images.h"
#include "kit/label.h"
#include "model/formulas.h"

namespace menus {
namespace {

using namespace kit;
using model::GearType;
using model::Raider;

constexpr double cardHeight = 400;
constexpr Vec2 totalPosition{-3, -160};

constexpr double iconX = -9;
constexpr double iconBottomMargin = 10;
constexpr double iconGap = 7;
constexpr Vec2 equippedMarkOffset{-25, 25};
constexpr int firstLitMarkFrame = 5;
constexpr double levelSize = 30;
// Lifts the centre of the level text 12.6 above the foot of its icon.
constexpr double levelRise = 0.42 * levelSize;
/// By the number of digits.
constexpr std::array<double, 4> levelX{30, 28, 21, 15};

constexpr double shadowAlpha = 0.5;

struct Paint {
    Color fill;
    Color outline;
};

constexpr base::EnumMap<Raider, Paint> totalPaint{{{colors::raidingPartyRed, colors::raidingPartyOutlineRed},
                                                   {colors::raidingPartyGreen, colors::raidingPartyOutlineGreen},
                                                   {colors::raidingPartyBlue, colors::raidingPartyOutlineBlue}}};

// Longer numbers get smaller type to fit: 99 is set at 55, 100 at 50 and 1000 at 37.
double totalSize(int total) {
    return total > 999 ? 37 : total > 99 ? 50 : 55;
}

/// Stands the icon on `bottom`, and returns its top.
double addGearIcon(GameUi& ui, Group& card, const model::InventoryItem& item, double bottom) {
    const ImageId background = imageOf(item.backgroundImageSheetOptions);
    const double height = ui.art.size(background).y;
    const Vec2 centre{iconX, bottom - height / 2};
    buildImageObject(ui, card, background, {.position = centre});
    buildImageObject(ui, card, imageOf(item.foregroundImageSheetOptions), {.position = centre});
    // Characters are numbered from 1, hence the -1: number 1 has frame 5 and number 3 has frame 7.
    buildImageObject(ui, card,
                     {"inventory", "iconInventoryEquipped", firstLitMarkFrame + base::numberOf(item.character) - 1},
                     {.position = centre + equippedMarkOffset});

    const std::string level = std::to_string(item.gearLevel);
    textWithEffects(ui, card,
                    {.text = level,
                     .position = {levelX[std::min(level.size(), levelX.size()) - 1], bottom - levelRise},
                     .fontSize = levelSize,
                     .color = colors::orangeText,
                     .shadowOffset = Vec2{2, 2},
                     .shadowAlpha = shadowAlpha});
    return bottom - height;
}

}  // namespace

Ref<Group> buildRaiderCard(GameUi& ui, Group& parent, Raider raider) {
    Ref<Group> card = parent.addGroup();
    const Vec2 portraitSize = ui.art.screenSize("character", "raidingPartyPortrait");
    buildImageObject(ui, *card, {"character", "raidingPartyPortrait", -base::numberOf(raider)},
                     {.position = {0, -cardHeight / 2}, .size = portraitSize, .anchor = {0.5, 0}});
    const Ref<Image> backing = buildImageObject(ui, *card, {"inventory", "itemDescriptorBackground"},
                                                {.position = {0, cardHeight / 2}, .anchor = {0.5, 1}});
    // Makes the backing as wide as the portrait. A picture 200 wide under a portrait of 100 is
    // scaled by 0.5, its height included.
    backing->setScale(portraitSize.x / backing->width);

    double bottom = cardHeight / 2 - iconBottomMargin;
    // The order is from the bottom up, so the weapon ends on top. The first icon stands at 200 -
    // 10 = 190, and each later one 7 above the top of the one before.
    for (const GearType type : {GearType::item, GearType::armor, GearType::weapon}) {
        bottom = addGearIcon(ui, *card, ui.playerInfo.inventory.equipped[type][raider], bottom) - iconGap;
    }

    // Calculated from the player's data when the card is built; the text does not follow later
    // changes of gear.
    const int total = model::calculateGearLevel(ui.playerInfo, raider);
    textWithEffects(ui, *card,
                    {.text = std::to_string(total),
                     .position = totalPosition,
                     .fontSize = totalSize(total),
                     .color = totalPaint[raider].fill,
                     .outlineColor = totalPaint[raider].outline,
                     .shadowOffset = Vec2{3, 3},
                     .shadowAlpha = shadowAlpha});
    return card;
}

}  // namespace menus
