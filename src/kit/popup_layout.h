// The ten styles of popup, each a layout of a frame, a window, up to three lines and a button.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "kit/colors.h"

namespace kit {

class Texts;

enum class PopupStyle {
    tutorial,
    tutorialShort,
    tutorialTall,
    spendPlatinum,
    buyOnePlatinum,
    starterPack,
    timerDefault,
    bigBut,
    threeLines,
    threeLinesAlt,
};

/// Every `x` and `y` is a centre, measured from the notice's origin.
struct PopupLayout {
    struct Window {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        engine::Color color;
    };

    /// A box as high as the foreground, with the text at its top.
    struct Line {
        /// Drawing stops at the first line without one.
        std::optional<std::string> text;
        double fontSize = 28;
        engine::Color fontColor = colors::greyText;
        /// Added to the foreground's width.
        double width = -20;
        double x = 0;
        double y = 0;
        engine::Align align = engine::Align::center;
    };

    struct Button {
        /// Only a platinum button shows it.
        std::string text;
        double x = 0;
        double y = 0;
        double width = 100;
        double height = 50;
        /// Of the timer's badge.
        double radius = 30;
        double fontSize = 30;
        engine::Color fontColor = colors::whiteText;
        engine::Color buttonColor = colors::popupGreenButtonTint;
    };

    /// Its `width` and `height` are added to the foreground's.
    Window background;
    Window foreground;
    Line line1;
    Line line2;
    Line line3;
    Button button;
};

/// What the styles write on their button: the price, or the main text of a key.
struct PopupButtonText {
    int amount = 0;
    std::string_view textKey;
};

/// The style's layout, with the lines that the texts hold under `stem`.
[[nodiscard]] PopupLayout popupLayout(PopupStyle style, const Texts& texts, std::string_view stem,
                                      const PopupButtonText& buttonText = {});

}  // namespace kit
