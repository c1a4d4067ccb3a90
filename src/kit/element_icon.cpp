/*
 * Assembles an icon from up to three layers: a slot background picked by the slot style, the icon
 * itself, which may be masked to the slot, and a text laid out by its own style. The constructor
 * adds them in that order and leaves out the text when the spec gives it no position. The two
 * styles are independent of each other.
 */
#include "kit/element_icon.h"

#include <algorithm>

#include "base/text.h"
#include "kit/game_ui.h"

namespace kit {
namespace {

constexpr Vec2 wideSlotSize{132, 64};
constexpr Vec2 smallSlotSize{27, 27};
constexpr Vec2 smallSlotTextOffset{-2, 1};
constexpr double maskScale = 0.95;
constexpr double slant = -45;
constexpr double twoDigitPriceShift = 4;

// By the text's length, from one character on; longer texts take the last entry.
constexpr std::array<double, 5> plainShifts{0, 3, 8, 11, 16};
// Up to five characters keep size 28; then it shrinks, to 24 for six and 11 for twelve or more.
constexpr std::array<double, 12> dollarSizes{28, 28, 28, 28, 28, 24, 20, 16, 14, 13, 12, 11};

template <std::size_t size>
double forLength(const std::array<double, size>& table, int length) {
    // Clamping lets an empty text use the first entry and keeps the index inside the table.
    return table[std::clamp<int>(length, 1, size) - 1];
}

}  // namespace

ElementIcon::ElementIcon(Group& parent, GameUi& ui, const ElementIconSpec& spec, SlotStyle style,
                         const std::string& value)
    : Group(parent) {
    buildSlot(ui, style);
    const Vec2 iconPosition = ui.screen.stretch(spec.iconPositionXY);
    elementIconObject = buildImageObject(ui, *this, spec.icon, {.position = iconPosition, .scale = spec.iconScale});
    if (style == SlotStyle::masked) {
        // A mask follows its object, so undo the icon's offset across and its scale to keep it on the slot.
        engine::Mask slotShape = ui.art.mask("global", "iconMask");
        // The offset is divided by the scale because the mask is measured in the icon's units: an
        // icon at x = 10 with scale 0.5 needs -20, and a mask scale of 0.95 / 0.5 = 1.9.
        // `iconScale` must therefore not be 0.
        slotShape.position = {iconPosition.x / -spec.iconScale, 0};
        slotShape.scale = Vec2{maskScale, maskScale} / spec.iconScale;
        elementIconObject->mask = std::move(slotShape);
    }
    if (spec.textPositionXY) {
        buildText(ui, spec, value);
    }
}

void ElementIcon::buildSlot(GameUi& ui, SlotStyle style) {
    constexpr Color tint = colors::inventorySlotFillColor;
    if (style == SlotStyle::wide) {
        iconBackgroundObject = newNineSliceImage(ui, *this, ui.art.slices("inventory", "inventorySlot"),
                                                 {.size = wideSlotSize, .tint = tint});
    } else if (style != SlotStyle::none) {
        // `normal` and `masked` share frame 1; only prices use the second.
        const int frame = style == SlotStyle::price ? 2 : 1;
        iconBackgroundObject = buildImageObject(ui, *this, {"inventory", "inventorySlot", frame}, {.tint = tint});
    }
}

void ElementIcon::buildText(GameUi& ui, const ElementIconSpec& spec, const std::string& value) {
    const int length = base::characterCount(value);
    TextOptions text{.text = value,
                     .position = *spec.textPositionXY,
                     .fontSize = spec.textFontSize,
                     .color = spec.textColor,
                     .width = 60,
                     .align = Align::center};
    double textRotation = 0;
    switch (spec.textStyle) {
        case IconTextStyle::plain:
            text.width = 64;
            // Four characters, for example, move the text 11 to the left.
            text.position.x -= forLength(plainShifts, length);
            break;
        case IconTextStyle::small:
            break;
        case IconTextStyle::backpackSlots:
            // Built before the text is nudged, so the little slot stays on the position from the
            // spec and only the text gets the offset.
            smallSlotGroup = newNineSliceImage(ui, *this, ui.art.slices("inventory", "inventorySlot"),
                                               {.size = smallSlotSize, .position = text.position});
            text.width = 40;
            text.position = text.position + smallSlotTextOffset;
            text.hasShadow = false;
            break;
        case IconTextStyle::staminaAdd:
            textRotation = slant;
            break;
        case IconTextStyle::dollars:
            text.width = 72;
            // An empty or one-character value keeps the size from the spec; the table takes over
            // from two characters on, whatever the spec says.
            text.fontSize = length > 1 ? forLength(dollarSizes, length) : spec.textFontSize;
            textRotation = slant;
            break;
        case IconTextStyle::currency:
            text.position.x -= length > 1 ? twoDigitPriceShift : 0;
            text.outlineColor = spec.textOutlineColor;
            break;
    }
    iconText = textWithEffects(ui, *this, text);
    iconText->rotation = textRotation;
}

Ref<ElementIcon> buildElementIcon(GameUi& ui, Group& parent, const ElementIconSpec& spec, SlotStyle style,
                                  const std::string& value) {
    return parent.add<ElementIcon>(ui, spec, style, value);
}

}  // namespace kit
