// The card of a piece of gear, and the icon and hit-pattern strip that it is made of.
#pragma once

#include "kit/label.h"
#include "model/gear.h"

namespace kit {

/// Of the frame round a raider's banner.
inline constexpr double characterPortraitWidth = 105.5;

/// The item's picture on its background, with its raider's mark and, until it is crafted, the recipe mark.
class ItemIcon : public Group {
public:
    ItemIcon(Group& parent, GameUi& ui, const model::InventoryItem& item);

    Ref<Image> itemBackground;
    Ref<Image> itemForeground;
    Ref<Image> itemIconInactive;
    /// Unset for a crafted item.
    Ref<Image> itemRecipe;
};

struct StripStyle {
    /// The sheet of the window.
    std::string_view window = "itemDescriptorHitPatternBox";
    /// Of the end symbols, from the place after the last tile.
    double loopShift = 0;
    double repeatShift = 9;
    /// A repeating pattern with more tiles than this is logged.
    std::size_t longestRepeat = 6;
};

/// A hit pattern tile by tile, and the symbol of how it goes on. Its origin is the centre of the window that frames
/// the first three tiles.
class HitPatternStrip : public Group {
public:
    static constexpr int places = 9;

    HitPatternStrip(Group& parent, GameUi& ui, const StripStyle& style = {});

    /// Replaces what is shown. Whatever needs more than the nine places is left out.
    void show(const model::HitPattern& pattern, model::Raider raider);

    Ref<Image> hitPatternWindow;
    std::vector<Ref<Image>> hitPatternTiles;
    /// Unset for a pattern that just stops.
    Ref<Image> hitPatternResolveIcon;

private:
    GameUi& ui_;
    StripStyle style_;
};

/// A tile in the raider's colour for a hit, a pale grey one for a miss.
Ref<Image> buildHitPatternTile(GameUi& ui, Group& parent, model::Raider raider, bool hit);

/// The slate that things are described on. Its origin is its centre.
class Card : public Group {
public:
    Card(Group& parent, GameUi& ui);

    /// Adds the caption box and the words on it. The description wraps at 22 characters, in a box of that many lines
    /// of text; 0 makes the box as tall as the lines.
    void addCaption(const std::string& title, const std::string& description, double boxAlpha = 0.5,
                    double descriptionLines = 0);
    /// The centre of an icon in the top left corner.
    Vec2 iconPosition() const;

    Ref<Image> background;
    /// Unset without a caption.
    Ref<Image> captionBox;
    Ref<Label> titleText;
    Ref<Label> descriptionText;

protected:
    GameUi& ui_;
};

class ItemCard : public Card {
public:
    ItemCard(Group& parent, GameUi& ui, const model::InventoryItem& item, const StripStyle& style = {});

    Ref<ItemIcon> itemIconGroup;
    Ref<Image> unequipItemPortraitObject;
    /// The labels, values and dividers of the stats and the gear level.
    Ref<Group> statRows;
    /// A weapon has one, its damage.
    std::vector<Ref<Label>> statAmountTexts;
    Ref<Label> gearLevelAmountText;
    /// Weapons only.
    Ref<HitPatternStrip> hitPatternStrip;

protected:
    /// Writes a row's value so that it ends where the others do.
    static void showAmount(Label& amount, int value);

private:
    void addIconAndPortrait(const model::InventoryItem& item);
    void addRows(const model::InventoryItem& item);
    Ref<Label> addRow(std::string_view textKey, int value, std::size_t row, Color valueColor);
    void addStrip(const model::InventoryItem& weapon, const StripStyle& style);
};

Ref<Group> buildDescriptor(GameUi& ui, Group& parent, const model::InventoryItem& item);

}  // namespace kit
