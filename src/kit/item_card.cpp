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
constexpr std::array<double, 3> rowTops{8, 35, 61};
constexpr double captionY = 5;
constexpr double dividerShare = 0.95;
constexpr double portraitWidth = 105.5;

constexpr Vec2 raiderMarkPosition{-23, 23};
constexpr Vec2 recipeMarkPosition{20, 22};
constexpr double recipeMarkScale = 0.26;

constexpr Vec2 stripInset{10, 3};
constexpr std::array<double, HitPatternStrip::places> placeX{-19, 0, 19, 41, 61, 81, 101, 121, 141};
constexpr double repeatSymbolShift = 9;
constexpr double tileScale = 0.5;
constexpr base::EnumMap<model::Raider, double> missGrey{{0.7, 0.4, 0.5}};

struct Stat {
    std::string_view textKey;
    int value;
};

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

bool isTooLong(const model::HitPattern& pattern) {
    const std::size_t limit = pattern.end == PatternEnd::loop ? 7 : pattern.end == PatternEnd::repeat ? 6 : 8;
    return pattern.hits.size() > limit;
}

class ItemCard : public Group {
public:
    ItemCard(Group& parent, GameUi& ui, const InventoryItem& item) : Group(parent), ui_(ui) {
        card_ = buildImageObject(ui, *this, {"inventory", "itemDescriptorBackground"})->boundsInParent();
        caption_ = buildImageObject(ui, *this, {"inventory", "itemDescriptorCaptionBox"},
                                    {.position = {0, captionY}, .alpha = 0.5})
                       ->boundsInParent();
        addIconAndPortrait(item);
        addWords(item.string);
        addRows(item);
        if (item.type == GearType::weapon) {
            addStrip(item);
        }
    }

private:
    void addIconAndPortrait(const InventoryItem& item) {
        const Ref<ItemIcon> icon = add<ItemIcon>(ui_, item);
        icon->setPosition(card_.topLeft() + Vec2{spacing, spacing} + ui_.art.size({"inventory", "inventorySlot"}) / 2);

        const double offset = portraitWidth / 2 + ui_.art.size({"inventory", "iconInventorySelected"}).x / 2 + spacing;
        buildImageObject(ui_, *this, {"inventory", "portraitBanner", base::numberOf(item.character)},
                         {.position = icon->position() + Vec2{offset, 0}, .tint = Color::grey(0.5)})
            ->filter = engine::Filter::greyscale();
    }

    void addWords(const model::ItemNameEntry& words) {
        textWithEffects(ui_, *this,
                        {.text = words.title,
                         .position = {leftColumn, titleY},
                         .fontSize = fontSize,
                         .color = colors::whiteText,
                         .anchor = {0, 0.5}})
            ->shrinkToWidth(caption_.right - leftColumn);
        textWithEffects(
            ui_, *this,
            {.text = base::addLineBreaksInTextString(words.description, descriptionLineLength, {.log = &ui_.log}),
             .position = {leftColumn, descriptionTop},
             .fontSize = fontSize,
             .color = colors::greyDarkText,
             .height = 3 * fontSize,
             .anchor = {0, 0}});
    }

    void addRows(const InventoryItem& item) {
        std::size_t row = 0;
        for (const Stat& stat : statsOf(item)) {
            addRow(stat, rowTops[std::exchange(row, 1)], colors::darkRedText);
        }
        addRow({"gearLevel", item.gearLevel}, rowTops[item.type == GearType::weapon ? 1 : 2], colors::greyText);

        const std::size_t dividers = item.type == GearType::item ? 3 : 2;
        for (std::size_t divider = 0; divider < dividers; ++divider) {
            add<engine::Rect>(Vec2{caption_.width() * dividerShare, 1}, colors::greyDarkText)->y = rowTops[divider];
        }
    }

    void addRow(const Stat& stat, double top, Color valueColor) {
        const std::string value = std::to_string(stat.value);
        textWithEffects(ui_, *this,
                        {.text = ui_.texts[stat.textKey],
                         .position = {leftColumn, top},
                         .fontSize = fontSize,
                         .color = colors::greyDarkText,
                         .anchor = {0, 0}});
        textWithEffects(ui_, *this,
                        {.text = value,
                         .position = {rightColumn + base::numberOfCharacterBasedIndent(value, base::Side::right), top},
                         .fontSize = fontSize,
                         .color = valueColor,
                         .anchor = {0.5, 0}});
    }

    void addStrip(const InventoryItem& weapon) {
        if (isTooLong(weapon.hitPattern)) {
            ui_.log.line("Pattern has to many entries in weapon {}", weapon.string.title);
        }
        const Ref<HitPatternStrip> strip = add<HitPatternStrip>(ui_);
        const Vec2 half = strip->hitPatternWindow->size() / 2;
        strip->setPosition({card_.left + stripInset.x + half.x, caption_.bottom - stripInset.y - half.y});
        strip->show(weapon.hitPattern, weapon.character);
    }

    GameUi& ui_;
    Box card_;
    Box caption_;
};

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

HitPatternStrip::HitPatternStrip(Group& parent, GameUi& ui) : Group(parent), ui_(ui) {
    hitPatternWindow = buildImageObject(ui, *this, {"inventory", "itemDescriptorHitPatternBox"});
}

void HitPatternStrip::show(const model::HitPattern& pattern, model::Raider raider) {
    for (const Ref<Image>& tile : std::exchange(hitPatternTiles, {})) {
        tile.remove();
    }
    std::exchange(hitPatternResolveIcon, {}).remove();

    const std::size_t count = std::min(pattern.hits.size(), placeX.size());
    for (std::size_t place = 0; place < count; ++place) {
        hitPatternTiles.push_back(buildHitPatternTile(ui_, *this, raider, pattern.hits[place]));
        hitPatternTiles.back()->x = placeX[place];
    }
    if (pattern.end != PatternEnd::stop && count < placeX.size()) {
        const bool repeats = pattern.end == PatternEnd::repeat;
        hitPatternResolveIcon = buildImageObject(ui_, *this, {"inventory", "hitPatternSymbols", repeats ? 2 : 1},
                                                 {.position = {placeX[count] + (repeats ? repeatSymbolShift : 0), 0}});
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

Ref<Group> buildDescriptor(GameUi& ui, Group& parent, const InventoryItem& item) {
    return parent.add<ItemCard>(ui, item);
}

}  // namespace kit
