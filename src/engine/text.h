// A display object that shows UTF-8 text, wrapped and aligned.
#pragma once

#include <string>

#include "engine/fonts.h"
#include "engine/shapes.h"

namespace engine {

enum class Align { left, center, right };

struct TextStyle {
    Face face = Face::game;
    double fontSize = 16;
    /// Words wrap at this width, which the object then has. With 0 it is as wide as its longest line.
    double width = 0;
    /// The object's height, with the lines at its top. With 0 it is as high as its lines.
    double height = 0;
    Align align = Align::left;
    /// For a name and the like: a line break in it is drawn as a blank, as every other control character is.
    bool isOneLine = false;
};

/// Its `width` and `height` follow from the text; "\n" breaks a line, and blanks at either end count,
/// except those that would push a centred line off centre. Accents are drawn on their letters.
class Text : public Shape {
public:
    /// Marks the outlines and shadows of another text, which those who read the screen shall skip.
    bool isDecoration = false;

    Text(Group& parent, std::string text, const TextStyle& style);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    size_t lineCount() const { return lines_.size(); }
    /// The local box that the lines really cover.
    Box inkBounds() const;

    void paint(Painter& painter) const override;

private:
    /// A mark placed on the letter before it, from the line's top-left corner in units of the font size.
    struct PlacedMark {
        std::string mark;
        Vec2 pen;
        /// What its glyph covers, from its pen.
        Box ink;
    };
    struct Line {
        double width = 0;
        /// The characters that move the pen, and the marks on them.
        std::string letters;
        std::vector<PlacedMark> marks;
    };

    void layOut();
    void wrap(std::string_view paragraph);
    double measure(std::string_view line) const;
    Line lineOf(std::string_view drawn) const;
    double lineHeight() const;
    double leftEdge(double lineWidth) const;

    std::string text_;
    TextStyle style_;
    std::vector<Line> lines_;
};

}  // namespace engine
