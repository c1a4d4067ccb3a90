/*
 * Assembles the framed buttons used on the panels: a window, its lit twin for the pressed state, a
 * layer for backing pictures, and an icon in a box at one end. The constructor also registers the
 * whole button as a control. Callers then add words, a price and a position as they need them.
 * Coordinates inside the button are measured from its centre.
 */
#include "screens/backpack/dialogue_button.h"

#include "kit/game_ui.h"

namespace backpack {
namespace {

constexpr double margin = 3.5;
constexpr Vec2 iconBoxSize{smallIconSize - 4, smallIconSize - 4};
constexpr double iconBoxAlpha = 0.75;
constexpr double lineFontSize = 26;
constexpr double lineOffset = 11;
/// How far below the icon's centre the price stands.
constexpr double priceBelowIcon = 13;
constexpr double priceFontSize = 20;
constexpr double headingFontSize = 40;

}  // namespace

DialogueButton::DialogueButton(Group& parent, GameUi& ui, Controls& controls, const DialogueButtonSpec& spec)
    : Group(parent), ui_(ui), frameSize_(spec.size) {
    // Both windows are built from the same options, so the lit one covers the plain one exactly.
    const kit::WindowOptions window{.size = spec.size, .color = spec.tint};
    frame = buildDialogueWindow(ui, *this, window);
    const Ref<Node> lit = buildLitWindow(ui, *this, window);
    // Created before the icon box and the icon, so that pictures added to it later still lie
    // behind them and in front of the window.
    backing = addGroup();

    // Leaves `margin` between the box and the button's edge. For a button 200 wide and a box of 60
    // the centre is at 66.5, so the box ends at 96.5, which is 3.5 short of the edge at 100. With
    // `iconOnLeft` the sign flips.
    const Vec2 iconPosition{((spec.size.x - iconBoxSize.x) / 2 - margin) * (spec.iconOnLeft ? -1 : 1), 0};
    buildSlotPanel(ui, *this, {.size = iconBoxSize, .position = iconPosition, .tint = colors::inventorySlotFillColor})
        ->alpha = iconBoxAlpha;
    icon = buildImageObject(ui, *this, spec.icon, {.position = iconPosition, .scale = spec.iconScale});
    controls.add(*this, spec.action, spec.size, {.on = lit});
}

void DialogueButton::addWords(const std::string& upper, const std::string& lower, double centreX) {
    addLine(upper, {centreX, -lineOffset});
    addLine(lower, {centreX, lineOffset});
}

void DialogueButton::addPrice(int price, double centreX) {
    // The height follows the icon, while the caller chooses the horizontal place; a price of 12
    // reads "12x".
    textWithEffects(ui_, *this,
                    {.text = fmt::format("{}x", price),
                     .position = {centreX, icon->y + priceBelowIcon},
                     .fontSize = priceFontSize,
                     .color = colors::greyText});
}

void DialogueButton::placeUnderCaption(const kit::Card& card) {
    // Both bounds are in the card's coordinates, so the button has to be a direct child of that
    // card.
    const Vec2 corner{card.background->boundsInParent().left, card.captionBox->boundsInParent().bottom};
    // Half the size is added because the position is the button's centre. A corner at (-100, 40)
    // and a size of 200 by 60 give (3.5, 73.5).
    setPosition(corner + Vec2{margin, margin} + frameSize_ / 2);
}

Ref<kit::Label> DialogueButton::addLine(const std::string& text, Vec2 position, Vec2 textAnchor) {
    return textWithEffects(ui_, *this,
                           {.text = text,
                            .position = position,
                            .fontSize = lineFontSize,
                            .color = colors::whiteText,
                            .anchor = textAnchor,
                            .hasShadow = false});
}

Ref<kit::Label> buildHeading(GameUi& ui, Group& parent, std::string_view textKey, Vec2 position) {
    return textWithEffects(ui, parent,
                           {.text = ui.texts[textKey],
                            .position = position,
                            .fontSize = headingFontSize,
                            .color = colors::yellowText,
                            .align = kit::Align::center,
                            .shadowColor = colors::burntUmber,
                            .hasDoubleShadow = true});
}

}  // namespace backpack
