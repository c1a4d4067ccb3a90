/*
 * Builds the card of one piece of gear out of pictures and texts placed in the card's own
 * coordinates. Construction runs in a fixed order: slate, caption, stat rows, a weapon's hit
 * pattern, then icon and portrait. Later steps measure what earlier ones built, since the dividers
 * take their width from the caption box and the strip is set against the edges of both slate and
 * box. The strip can be given another pattern later, which replaces its tiles.
 */
#include "kit/item_card.h"

#include "base/text.h"
#include "kit/game_ui.h"
#include "kit/images.h"

namespace kit {
namespace {

using model::GearType;
using model::InventoryItem;
using model::PatternEnd;

constexpr double spacing = inventoryObjectPosition::inventoryDescriptorObjectSpacing;
constexpr double fontSize = 24;
constexpr double leftColumn = -85;
constexpr double rightColumn = 77;
constexpr double titleY = -64;
constexpr double descriptionTop = -45;
constexpr int descriptionLineLength = 22;
constexpr double itemDescriptionLines = 3;
constexpr std::array<double, 3> rowTops{8, 35, 61};
constexpr double captionY = 5;
constexpr double captionBoxAlpha = 0.5;
constexpr double dividerShare = 0.95;

constexpr Vec2 raiderMarkPosition{-23, 23};
constexpr Vec2 recipeMarkPosition{20, 22};
constexpr double recipeMarkScale = 0.26;

constexpr Vec2 stripInset{10, 3};
// The first three places lie 19 apart round the window's centre; the rest start at 41 and go on in
// steps of 20. A larger `places` without more numbers here would be filled up with zeros, putting
// the extra tiles on the middle one.
constexpr std::array<double, HitPatternStrip::places> placeX{-19, 0, 19, 41, 61, 81, 101, 121, 141};
constexpr double tileScale = 0.5;
constexpr base::EnumMap<model::Raider, double> missGrey{{0.7, 0.4, 0.5}};

struct Stat {
    std::string_view textKey;
    int value;
};

// Picks the stats to list, in a fixed order. A weapon lists its damage even when it is 0. Other
// gear drops values below 1, so armor 5, damage 0, health 3 and strength 0 leave two entries,
// armor and then health.
std::vector<Stat> statsOf(const InventoryItem& item) {
    if (item.type == GearType::weapon) {
        return {{"damagePerTile", item.damage}};
    }
    std::vector<Stat> stats{{item.type == GearType::armor ? "defenseRating" : "defenseBonus", item.armor},
                            {"damageBonus", item.damage},
                            {"healthBonus", item.health},
                            {"strengthBonus", item.strength}};
    std::erase_if(stats, [](const Stat& stat) { return stat.value < 1; });
    return stats;
}

// The limit only decides what is logged; the strip still draws up to nine tiles. A loop of 8 is
// over its limit of 7, while a pattern of 8 that stops is just within its own.
bool isTooLong(const model::HitPattern& pattern, const StripStyle& style) {
    const std::size_t limit = pattern.end == PatternEnd::loop     ? 7
                              : pattern.end == PatternEnd::repeat ? style.longestRepeat
                                                                  : 8;
    return pattern.hits.size() > limit;
}

}  // namespace

ItemIcon::ItemIcon(Group& parent, GameUi& ui, const InventoryItem& item) : Group(parent) {
    itemBackground = buildImageObject(ui, *this, imageOf(item.backgroundImageSheetOptions));
    itemForeground = buildImageObject(ui, *this, imageOf(item.foregroundImageSheetOptions));
    itemIconInactive =
        buildImageObject(ui, *this, {"inventory", "iconInventoryEquipped", base::numberOf(item.character)},
                         {.position = raiderMarkPosition});
    if (!item.crafted) {
        itemRecipe = buildImageObject(ui, *this, imageOf(model::LootDrop::recipe),
                                      {.position = recipeMarkPosition, .scale = recipeMarkScale});
    }
}

HitPatternStrip::HitPatternStrip(Group& parent, GameUi& ui, const StripStyle& style)
    : Group(parent), ui_(ui), style_(style) {
    hitPatternWindow = buildImageObject(ui, *this, {"inventory", std::string(style.window)});
}

void HitPatternStrip::show(const model::HitPattern& pattern, model::Raider raider) {
    // The members are emptied as the old images are removed, so new tiles go into an empty list
    // and a pattern without a symbol leaves the icon unset.
    for (const Ref<Image>& tile : std::exchange(hitPatternTiles, {})) {
        tile.remove();
    }
    std::exchange(hitPatternResolveIcon, {}).remove();

    const std::size_t count = std::min(pattern.hits.size(), placeX.size());
    for (std::size_t place = 0; place < count; ++place) {
        hitPatternTiles.push_back(buildHitPatternTile(ui_, *this, raider, pattern.hits[place]));
        hitPatternTiles.back()->x = placeX[place];
    }
    // The symbol takes the place after the last tile, so nine or more tiles leave no room for it.
    // With the default style, three tiles put a loop symbol at 41 + 0 = 41 and a repeat symbol at
    // 41 + 9 = 50.
    if (pattern.end != PatternEnd::stop && count < placeX.size()) {
        const bool repeats = pattern.end == PatternEnd::repeat;
        hitPatternResolveIcon =
            buildImageObject(ui_, *this, {"inventory", "hitPatternSymbols", repeats ? 2 : 1},
                             {.position = {placeX[count] + (repeats ? style_.repeatShift : style_.loopShift), 0}});
    }
}

Ref<Image> buildHitPatternTile(GameUi& ui, Group& parent, model::Raider raider, bool hit) {
    Ref<Image> tile = buildImageObject(ui, parent, {"dungeonInterface", fmt::format("{}Tile", base::nameOf(raider))},
                                       {.scale = tileScale});
    if (!hit) {
        tile->filter = engine::Filter::monotone(Color::grey(1));
        tile->fill = Color::grey(missGrey[raider]);
        tile->alpha = 0.5;
    }
    return tile;
}

Card::Card(Group& parent, GameUi& ui) : Group(parent), ui_(ui) {
    background = buildImageObject(ui, *this, {"inventory", "itemDescriptorBackground"});
}

void Card::addCaption(const std::string& title, const std::string& description, double boxAlpha,
                      double descriptionLines) {
    captionBox = buildImageObject(ui_, *this, {"inventory", "itemDescriptorCaptionBox"},
                                  {.position = {0, captionY}, .alpha = boxAlpha});
    titleText = textWithEffects(ui_, *this,
                                {.text = title,
                                 .position = {leftColumn, titleY},
                                 .fontSize = fontSize,
                                 .color = colors::whiteText,
                                 .anchor = {0, 0.5}});
    // The line breaks are put in beforehand, as the text gets no width to wrap in. Three lines
    // make a box 3 * 24 = 72 high; 0 lines give a height of 0, which fits the text.
    descriptionText =
        textWithEffects(ui_, *this,
                        {.text = base::addLineBreaksInTextString(description, descriptionLineLength, {.log = &ui_.log}),
                         .position = {leftColumn, descriptionTop},
                         .fontSize = fontSize,
                         .color = colors::greyDarkText,
                         .height = descriptionLines * fontSize,
                         .anchor = {0, 0}});
}

Vec2 Card::iconPosition() const {
    return background->boundsInParent().topLeft() + Vec2{spacing, spacing} +
           ui_.art.size({"inventory", "inventorySlot"}) / 2;
}

ItemCard::ItemCard(Group& parent, GameUi& ui, const InventoryItem& item, const StripStyle& style) : Card(parent, ui) {
    addCaption(item.string.title, item.string.description, captionBoxAlpha, itemDescriptionLines);
    addRows(item);
    if (item.type == GearType::weapon) {
        addStrip(item, style);
    }
    addIconAndPortrait(item);
}

void ItemCard::addIconAndPortrait(const InventoryItem& item) {
    itemIconGroup = add<ItemIcon>(ui_, item);
    itemIconGroup->setPosition(iconPosition());

    // From the icon's centre to the portrait's: half the portrait frame, 105.5 / 2 = 52.75, half
    // the `iconInventorySelected` picture, and one gap between them.
    const double offset =
        characterPortraitWidth / 2 + ui_.art.size({"inventory", "iconInventorySelected"}).x / 2 + spacing;
    unequipItemPortraitObject =
        buildImageObject(ui_, *this, {"inventory", "portraitBanner", base::numberOf(item.character)},
                         {.position = iconPosition() + Vec2{offset, 0}, .tint = Color::grey(0.5)});
    unequipItemPortraitObject->filter = engine::Filter::greyscale();
}

void ItemCard::addRows(const InventoryItem& item) {
    statRows = addGroup();
    std::size_t row = 0;
    for (const Stat& stat : statsOf(item)) {
        statAmountTexts.push_back(addRow(stat.textKey, stat.value, std::exchange(row, 1), colors::darkRedText));
    }
    // A weapon has a single stat, on row 0, so its level follows on row 1. Other gear keeps the
    // level on row 2, however few stats are left above it.
    gearLevelAmountText = addRow("gearLevel", item.gearLevel, item.type == GearType::weapon ? 1 : 2, colors::greyText);

    const std::size_t dividers = item.type == GearType::item ? 3 : 2;
    for (std::size_t divider = 0; divider < dividers; ++divider) {
        statRows->add<engine::Rect>(Vec2{captionBox->width * dividerShare, 1}, colors::greyDarkText)->y =
            rowTops[divider];
    }
}

Ref<Label> ItemCard::addRow(std::string_view textKey, int value, std::size_t row, Color valueColor) {
    textWithEffects(ui_, *statRows,
                    {.text = ui_.texts[textKey],
                     .position = {leftColumn, rowTops[row]},
                     .fontSize = fontSize,
                     .color = colors::greyDarkText,
                     .anchor = {0, 0}});
    Ref<Label> amount = textWithEffects(
        ui_, *statRows, {.position = {0, rowTops[row]}, .fontSize = fontSize, .color = valueColor, .anchor = {0.5, 0}});
    showAmount(*amount, value);
    return amount;
}

void ItemCard::showAmount(Label& amount, int value) {
    // The text goes first, because the indent is worked out from the characters that the label
    // then holds. The label is centred on its x, so a longer number needs its centre moved for its
    // right edge to stay in line.
    amount.setText(std::to_string(value));
    amount.x = rightColumn + base::numberOfCharacterBasedIndent(amount.text(), base::Side::right);
}

void ItemCard::addStrip(const InventoryItem& weapon, const StripStyle& style) {
    if (isTooLong(weapon.hitPattern, style)) {
        ui_.log.line("Pattern has to many entries in weapon {}", weapon.string.title);
    }
    hitPatternStrip = add<HitPatternStrip>(ui_, style);
    // The strip's origin is its window's centre, so half the window is added to the insets. A
    // window 60 wide on a slate whose left edge is at -100 gets x = -100 + 10 + 30 = -60.
    const Vec2 half = hitPatternStrip->hitPatternWindow->size() / 2;
    hitPatternStrip->setPosition({background->boundsInParent().left + stripInset.x + half.x,
                                  captionBox->boundsInParent().bottom - stripInset.y - half.y});
    hitPatternStrip->show(weapon.hitPattern, weapon.character);
}

Ref<Group> buildDescriptor(GameUi& ui, Group& parent, const InventoryItem& item) {
    return parent.add<ItemCard>(ui, item);
}

}  // namespace kit
