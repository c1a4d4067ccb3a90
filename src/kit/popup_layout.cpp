/*
 * Turns a popup style into the numbers and texts of a layout, without drawing anything. `titled`
 * and `small` hold the two shapes that several styles share; the switch calls one of them with the
 * style's own heights and button, or spells out a whole layout. Positions are centres and y grows
 * downwards, so changing a height moves both edges of a box.
 */
#include "kit/popup_layout.h"

#include "kit/texts.h"

namespace kit {
namespace {

using Line = PopupLayout::Line;
using Text = std::optional<std::string>;

constexpr engine::Color frameTint = colors::popupBackgroundTint;
constexpr engine::Color windowTint = colors::popupForegroundTint;

Line headline(Text text, double fontSize, double y, engine::Color color = colors::peachText) {
    return {.text = std::move(text), .fontSize = fontSize, .fontColor = color, .width = -10, .y = y};
}

/// A title on the frame, above a window with two lines and the button.
PopupLayout titled(double windowHeight, PopupLayout::Button button, Text title, Text line2, Text line3) {
    return {.background = {0, 0, 20, 110, frameTint},
            .foreground = {0, 20, 240, windowHeight, windowTint},
            .line1 = headline(std::move(title), 40, -40),
            .line2 = {.text = std::move(line2), .y = 30},
            .line3 = {.text = std::move(line3), .y = 60},
            .button = button};
}

/// A small window with one text, above the button.
PopupLayout small(double frameY, double frameMargin, PopupLayout::Button button, Text text) {
    // The window's place is fixed, from -142 to -22, and the text begins at -72 - 60 = -132. A
    // style varies only the frame around it and the button below.
    return {.background = {0, frameY, 14, frameMargin, frameTint},
            .foreground = {0, -82, 166, 120, windowTint},
            .line1 = headline(std::move(text), 30, -72),
            .button = button};
}

}  // namespace

PopupLayout popupLayout(PopupStyle style, const Texts& texts, std::string_view stem,
                        const PopupButtonText& buttonText) {
    const auto main = [&](int line) { return texts.mainLine(stem, line); };
    const auto lesson = [&](int line) { return texts.tutorialLine(stem, line); };
    const auto waiting = [&] { return small(-35, 140, {.y = 35, .width = 110, .height = 80}, main(1)); };
    const std::string label = texts[buttonText.textKey];

    switch (style) {
        case PopupStyle::tutorial:
            return titled(260, {.text = label, .y = 110}, lesson(1), lesson(2), lesson(3));
        case PopupStyle::tutorialShort:
            return titled(210, {.text = label, .y = 85}, lesson(1), lesson(2), lesson(3));
        case PopupStyle::tutorialTall:
            return titled(290, {.text = label, .y = 130}, lesson(1), lesson(2), lesson(3));
        case PopupStyle::spendPlatinum:
            return titled(260, {.text = std::to_string(buttonText.amount), .y = 95, .width = 130, .height = 84},
                          main(1), main(2), lesson(3));
        case PopupStyle::buyOnePlatinum:
            return titled(210, {.text = label, .y = 85}, main(1), main(2), main(3));
        case PopupStyle::starterPack:
            // The window spans -150 to 90. The heading starts at -85 - 120 = -205, above it on the
            // frame, and the button, from 99.5 to 214.5, fits between the window and the frame's
            // lower edge at 225.
            return {.background = {0, 0, 20, 210, frameTint},
                    .foreground = {5, -30, 250, 240, windowTint},
                    .line1 = headline(main(1), 45, -85),
                    .button = {.text = label,
                               .y = 157,
                               .width = 190,
                               .height = 115,
                               .fontSize = 25,
                               .fontColor = colors::peachText}};
        case PopupStyle::timerDefault: {
            PopupLayout layout = waiting();
            layout.line2 = {.text = lesson(2), .y = 30};
            return layout;
        }
        case PopupStyle::bigBut:
            // Here the button lies inside the window, which spans -102 to 168: the three lines
            // start at -90, -22 and 20, and the button takes 100 to 150. Its label is fixed, so
            // `buttonText` has no effect on this style.
            return {.background = {0, 33, 14, 50, frameTint},
                    .foreground = {0, 33, 166, 270, windowTint},
                    .line1 = headline(main(1), 30, 45),
                    .line2 = headline(main(2), 35, 113, colors::greyLightText),
                    .line3 = headline(main(3), 30, 155),
                    .button = {.text = texts["ok"], .y = 125}};
        case PopupStyle::threeLines:
            return small(-48, 130, {.y = 22}, main(1));
        case PopupStyle::threeLinesAlt:
            return waiting();
    }
    // Each enumerator returns from the switch, so this is reached only by a value outside the
    // enum. The layout then has no lines and a window of no size.
    return {};
}

}  // namespace kit
