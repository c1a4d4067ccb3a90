/*
 * Lays out one row of the item shop: what is sold, what it costs and the text between them.
 * `buildShopRow` tells goods from real-money packs by the empty `productId`; goods get a title,
 * while packs get their bonus or the starter pack's contents in that place. Texts are looked up
 * under a key made by `textStem`, and the number of lines found decides where each one stands. The
 * starter pack's third line becomes a running countdown.
 */
#include "screens/shop/shop_row.h"

#include <array>

#include "kit/game_ui.h"
#include "model/starter_pack.h"
#include "model/time_format.h"
#include "screens/shop/shop_icons.h"

namespace shop {
namespace {

namespace colors = kit::colors;
using kit::Color;

constexpr Vec2 sellingObjectPositionXY{-135, -2};
constexpr Vec2 priceObjectPositionXY{128, -5};
constexpr Vec2 titlePosition{-2, -2};
constexpr double titleFontSize = 24;
constexpr double titleShadowAlpha = 0.5;
constexpr double titleWidth = 192;
constexpr double descriptionX = 39;
constexpr double descriptionWidth = 192;

constexpr Vec2 goodsDividerPosition{-18, 0};
constexpr Vec2 packDividerPosition{-26, 0};
constexpr Vec2 bonusPosition{-66, -2};
/// The starter pack's gold and goods fill the bonus's room, two by two.
constexpr std::array<Vec2, 4> packContentPositions{{{-83, -19}, {-49, -19}, {-83, 15}, {-49, 15}}};
constexpr double packContentScale = 0.52;

// The font size and line places of a description. The first index of `lineY` is the number of
// lines less one, the second is the line; the places a shorter set leaves out are zero and are not
// read.
struct DescriptionLayout {
    double fontSize;
    /// The y of each line, for one, two and three lines.
    std::array<std::array<double, 3>, 3> lineY;
};
constexpr DescriptionLayout currencyLayout{25, {{{-16}, {-16, 9}, {-26, -2, 23}}}};
constexpr DescriptionLayout goodsLayout{19, {{{-25}, {-25, -5}, {-25, -5, 15}}}};

/// Of a chest's second and third line, each of which stands in front of a gear mark.
struct ChestLook {
    Color textColor;
    Color gearTint;
    /// From the middle of the second and of the third line.
    std::array<Vec2, 2> gearOffsets;
};
constexpr model::EnumMap<model::ChestTier, ChestLook> chestLooks{{
    {colors::blueText, colors::blueGearTint, {{{-39, -1}, {-31, -1}}}},
    {colors::greenText, colors::greenGearTint, {{{-39, -1}, {-31, -1}}}},
    {colors::yellowText, colors::yellowGearTint, {{{-32, -1}, {-24, 0}}}},
}};

bool isStarterPack(const StorePriceEntry& entry) {
    return entry.bonus == model::StoreBonus::starterPack;
}

// The title and description keys both start with this. The quantity is part of it, so a changed
// quantity in the price table needs texts under the new key.
std::string textStem(const StorePriceEntry& entry) {
    return isStarterPack(entry) ? "starterPack" : fmt::format("{}{}", nameOf(entry.item), entry.quantity);
}

std::vector<std::string> descriptionLines(const GameUi& ui, const StorePriceEntry& entry) {
    std::vector<std::string> lines;
    for (int line = 1; line <= 3; ++line) {
        // A missing line is skipped and those after it move up, so the result may hold anything
        // from no lines to three.
        if (auto text = ui.texts.mainLine(textStem(entry) + "Description", line)) {
            lines.push_back(std::move(*text));
        }
    }
    // The better chests name the gear levels that they can hold.
    const auto tier = chestTierOf(entry.item);
    // The count is checked because the figures go onto the second and third line, which exist only
    // if no text was missing.
    if (tier && tier != model::ChestTier::bronze && lines.size() == 3) {
        const model::Range spread = ui.tuning.purchasedItemsVars.chests[*tier].qualitySpread;
        // The spread counts from the player's next normal dungeon: with a spread of 1 to 3 and a
        // next dungeon of 4, the lines end in 5 and 7.
        lines[1] += std::to_string(spread.low + ui.playerInfo.nextNormalDungeon());
        lines[2] += std::to_string(spread.high + ui.playerInfo.nextNormalDungeon());
    }
    return lines;
}

void addGearMark(GameUi& ui, Group& row, kit::Label& line, Vec2 linePlace, Vec2 offset, Color tint) {
    buildImageObject(ui, row, {"global", "gear_small"},
                     {.position = ui.screen.stretch(linePlace + offset), .tint = tint});
    // The mark is built after the label, so the label is lifted above it again.
    line.toFront();
}

void addDescription(GameUi& ui, Group& row, const StorePriceEntry& entry, const DescriptionLayout& layout) {
    const std::vector<std::string> lines = descriptionLines(ui, entry);
    const auto tier = chestTierOf(entry.item);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Two lines in `goodsLayout` take the second set and stand at -25 and -5. With no lines
        // the loop body does not run, so the subtraction cannot wrap around.
        const Vec2 place{descriptionX, layout.lineY[lines.size() - 1][index]};
        const Ref<kit::Label> line =
            textWithEffects(ui, row,
                            {.text = lines[index],
                             .position = ui.screen.stretch(place),
                             .fontSize = layout.fontSize,
                             .color = tier && index > 0 ? chestLooks[*tier].textColor : colors::orangeText,
                             .width = ui.nw(descriptionWidth),
                             .align = kit::Align::center,
                             .hasShadow = false});
        // A chest's first line has neither mark nor tier colour, which is why the offsets are
        // indexed one lower: line index 2 uses `gearOffsets[1]`.
        if (tier && index > 0) {
            const ChestLook& look = chestLooks[*tier];
            addGearMark(ui, row, *line, place, look.gearOffsets[index - 1], look.gearTint);
        } else if (isStarterPack(entry) && index == 2) {
            // The text found for this line only makes room, as the time left replaces it at once.
            // A starter pack with fewer than three lines gets no countdown.
            showOfferCountdown(ui, *line);
        }
    }
}

void addTitle(GameUi& ui, Group& row, const StorePriceEntry& entry) {
    textWithEffects(ui, row,
                    {.text = ui.texts[textStem(entry) + "Title"],
                     .position = ui.screen.stretch(titlePosition),
                     .fontSize = titleFontSize,
                     .color = colors::whiteText,
                     .width = ui.nw(titleWidth),
                     .shadowAlpha = titleShadowAlpha});
}

void addStarterPackContents(GameUi& ui, Group& row, const StorePriceEntry& pack) {
    // The order matches `packContentPositions`: gold and chest above, slots and stamina below. The
    // gold amount comes from the pack, while the other three are the shop's own goods entries and
    // show the quantities sold there.
    const std::array<StorePriceEntry, packContentPositions.size()> contents{
        StorePriceEntry{.item = ShopItem::gold, .quantity = pack.bonusQuantity}, goodsOf(ui, ShopItem::goldChest),
        goodsOf(ui, ShopItem::slots), goodsOf(ui, ShopItem::staminaAdd)};
    for (std::size_t index = 0; index < contents.size(); ++index) {
        buildSellingIcon(ui, row, contents[index], ui.screen.stretch(packContentPositions[index]))
            ->setScale(packContentScale);
    }
}

}  // namespace

void buildShopRow(GameUi& ui, Group& row, const StorePriceEntry& entry) {
    const bool isGoods = entry.productId.empty();
    buildSellingIcon(ui, row, entry, ui.screen.stretch(sellingObjectPositionXY));
    if (isGoods) {
        addTitle(ui, row, entry);
    } else if (isStarterPack(entry)) {
        // The starter pack counts as a bonus too, so it has to be tested before the general case,
        // which would show its gold alone.
        addStarterPackContents(ui, row, entry);
    } else if (entry.bonus) {
        buildBonusIcon(ui, row, entry, ui.screen.stretch(bonusPosition));
    }
    buildPriceIcon(ui, row, entry, ui.screen.stretch(priceObjectPositionXY));
    // Packs have no title above their description, and their layout uses larger type.
    addDescription(ui, row, entry, isGoods ? goodsLayout : currencyLayout);
    buildImageObject(ui, row, {"dungeonMenu", "info_separator"},
                     {.position = isGoods ? goodsDividerPosition : packDividerPosition});
}

void showOfferCountdown(GameUi& ui, kit::Label& label) {
    const auto update = [&ui, &label] {
        // The time left is worked out from the clock at each call and not counted down, so late
        // ticks do not add up to an error.
        label.setText(model::formatTime(starterPackTimeLeft(ui.playerInfo, ui.now())));
    };
    // Shows the time at once, without waiting for the timer.
    update();
    // The timer runs in the label's own scope, since `update` holds a reference to the label and
    // must not be called after it is gone.
    label.scope().every(1s, update);
}

}  // namespace shop
