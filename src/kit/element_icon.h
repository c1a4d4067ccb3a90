// An icon on an inventory slot with a value written over it, for prices and counts.
#pragma once

#include "kit/images.h"
#include "kit/label.h"

namespace kit {

enum class SlotStyle {
    none,
    normal,
    masked,  ///< As `normal`, with the icon cut to the slot.
    price,
    wide,
};

enum class IconTextStyle {
    plain,          ///< Moves left as the text grows longer.
    small,          ///< Stays where it is put.
    backpackSlots,  ///< On a little slot of its own.
    staminaAdd,     ///< Slanted.
    dollars,        ///< Slanted, and smaller the longer it is.
    currency,       ///< A price in gold or platinum, outlined in `textOutlineColor`.
};

struct ElementIconSpec {
    ImageId icon;
    /// Passed through `nw` and `nh`.
    Vec2 iconPositionXY;
    double iconScale = 1;
    IconTextStyle textStyle = IconTextStyle::plain;
    /// Without it there is no text.
    std::optional<Vec2> textPositionXY;
    double textFontSize = 28;
    Color textColor;
    Color textOutlineColor = colors::black;
};

class ElementIcon : public Group {
public:
    ElementIcon(Group& parent, GameUi& ui, const ElementIconSpec& spec, SlotStyle style, const std::string& value);

    Ref<Image> elementIconObject;
    /// These three are unset where the styles have none.
    Ref<Node> iconBackgroundObject;
    Ref<NineSlice> smallSlotGroup;
    Ref<Label> iconText;

private:
    void buildSlot(GameUi& ui, SlotStyle style);
    void buildText(GameUi& ui, const ElementIconSpec& spec, const std::string& value);
};

/// `value` is the text shown, in every text style.
Ref<ElementIcon> buildElementIcon(GameUi& ui, Group& parent, const ElementIconSpec& spec, SlotStyle style,
                                  const std::string& value = {});

}  // namespace kit
