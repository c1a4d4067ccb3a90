/*
 * Breaks a text into lines, places its combining marks and paints both. The constructor, setText()
 * and setStyle() lead to layOut(), which hands each paragraph to wrap(); that stores the lines
 * built by lineOf(). A line's width is already scaled by the font size, while its marks are kept
 * in units of the font size and scaled in paint(). After layOut() there is at least one line,
 * which inkBounds() relies on.
 */
#include "engine/text.h"

#include <algorithm>
#include <limits>

#include "engine/painter.h"
#include "engine/stage.h"
#include "engine/utf8.h"

namespace engine {
namespace {

/// Keeps a line that fits exactly from wrapping over a rounding error.
constexpr double widthTolerance = 1e-6;
/// Between a mark and a letter that it would otherwise touch, in units of the font size.
constexpr double markGap = 0.04;

bool sitsAbove(int markClass) {
    return markClass == 230 || markClass == 232 || markClass == 234;
}

bool sitsBelow(int markClass) {
    return markClass == 202 || markClass == 220 || markClass == 233;
}

/// Takes the marks at the front of the text, which belong to the character taken before them.
std::string_view takeMarks(std::string_view& text) {
    const std::string_view from = text;
    // `next` reads one character ahead, and `text` follows only if that was a mark, so the first
    // other character stays in the text.
    for (std::string_view next = text; !next.empty() && markClass(takeCharacter(next));) {
        text = next;
    }
    return from.substr(0, from.size() - text.size());
}

}  // namespace

Text::Text(Group& parent, std::string text, const TextStyle& style)
    : Shape(parent, {}), text_(std::move(text)), style_(style) {
    layOut();
}

void Text::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        layOut();
    }
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    layOut();
}

void Text::layOut() {
    lines_.clear();
    const std::string drawn = drawnForm(text_, !style_.isOneLine);
    std::string_view rest = drawn;
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        wrap(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    // What follows the last break is wrapped even when empty: an empty text has one line, and one
    // that ends in a break has a blank last line.
    wrap(rest);
    // A box size of zero or less in the style means fitting the content: the widest line, and the
    // line height times the number of lines.
    width = style_.width > 0 ? style_.width : std::ranges::max_element(lines_, {}, &Line::width)->width;
    height = style_.height > 0 ? style_.height : static_cast<double>(lines_.size()) * lineHeight();
}

void Text::wrap(std::string_view paragraph) {
    const auto skipBlanks = [](std::string_view text) {
        // A text of blanks alone finds no position, and the minimum turns that into its end.
        return text.substr(std::min(text.find_first_not_of(' '), text.size()));
    };
    if (style_.align == Align::center) {
        // Outer blanks would push a centred line off its centre. If there is nothing but blanks,
        // the search result plus one wraps to 0 and the paragraph becomes empty.
        paragraph = skipBlanks(paragraph.substr(0, paragraph.find_last_not_of(' ') + 1));
    }
    // The body runs once even for an empty paragraph, which must still take up a line.
    do {
        // As many characters as fit, and at least one.
        std::string_view rest = paragraph;
        for (double used = 0; !rest.empty();) {
            std::string_view next = rest;
            used += style_.fontSize * stage().fonts().advance(style_.face, takeCharacter(next));
            // Marks add no width and stay with their letter, so a break never parts them.
            takeMarks(next);
            if (style_.width > 0 && used > style_.width + widthTolerance && rest.size() < paragraph.size()) {
                break;
            }
            rest = next;
        }
        size_t end = paragraph.size() - rest.size();
        if (!rest.empty()) {
            // Back to the last blank between words; a word wider than the box is split.
            const size_t blank = paragraph.rfind(' ', end);
            // The search includes position `end`, so a word that just fits is kept: in "one two
            // three" with room for 7 characters, the blank at 7 gives "one two". With room for 10
            // it falls back to the same blank. Blanks before the first word do not count, as
            // breaking there would leave a line without a word.
            if (blank != std::string_view::npos && blank > paragraph.find_first_not_of(' ')) {
                end = blank;
            }
        }
        const std::string_view line = paragraph.substr(0, end);
        lines_.push_back(lineOf(line));
        // The blanks at a break belong to neither line.
        paragraph = skipBlanks(paragraph.substr(end));
    } while (!paragraph.empty());
}

double Text::measure(std::string_view line) const {
    double advance = 0;
    while (!line.empty()) {
        advance += stage().fonts().advance(style_.face, takeCharacter(line));
        takeMarks(line);
    }
    return advance * style_.fontSize;
}

Text::Line Text::lineOf(std::string_view drawn) const {
    Line line{.width = measure(drawn)};
    // Plain ASCII holds no combining marks, so the text can be drawn as it is.
    if (std::ranges::all_of(drawn, [](char byte) { return (byte & 0x80) == 0; })) {
        line.letters = drawn;
        return line;
    }
    Fonts& fonts = stage().fonts();
    double pen = 0;
    for (std::string_view rest = drawn; !rest.empty();) {
        const std::string_view from = rest;
        const char32_t letter = takeCharacter(rest);
        // Only the letter's own bytes; its marks are drawn separately by paint().
        line.letters += from.substr(0, from.size() - rest.size());
        const double advance = fonts.advance(style_.face, letter);
        // Marks stand centred over the letter's ink, and clear of it and of each other above and below.
        const Box ink = fonts.ink(style_.face, letter);
        const double centre = ink.empty() ? advance / 2 : ink.centre().x;
        // A letter without ink, such as a blank, sets no limit, so its first mark keeps its
        // natural height.
        double top = ink.empty() ? std::numeric_limits<double>::infinity() : ink.top;
        double bottom = ink.empty() ? -std::numeric_limits<double>::infinity() : ink.bottom;
        for (std::string_view marks = takeMarks(rest); !marks.empty();) {
            const std::string_view markFrom = marks;
            const char32_t mark = takeCharacter(marks);
            const Box markInk = fonts.ink(style_.face, mark);
            const int place = markClass(mark).value_or(0);
            // Marks of other classes keep this zero and are only centred.
            double rise = 0;
            if (sitsAbove(place)) {
                // Up is negative. With the ink's top at -0.7 and the mark's bottom at -0.72, the
                // gap asks for -0.74, so the mark rises by 0.02. `top` then moves to the mark's
                // own top, and the next one stacks above it.
                rise = std::min(0.0, top - markGap - markInk.bottom);
                top = std::min(top, markInk.top + rise);
            } else if (sitsBelow(place)) {
                // The mirror image: a positive value pushes the mark down, below the lowest ink so
                // far.
                rise = std::max(0.0, bottom + markGap - markInk.top);
                bottom = std::max(bottom, markInk.bottom + rise);
            }
            // Brings the centre of the mark's ink over the letter's: with the pen at 1.0, a letter
            // centre of 0.3 and a mark centre of 0.1, the mark is drawn from 1.2.
            line.marks.push_back({.mark = std::string(markFrom.substr(0, markFrom.size() - marks.size())),
                                  .pen = {pen + centre - markInk.centre().x, rise},
                                  .ink = markInk});
        }
        pen += advance;
    }
    return line;
}

double Text::lineHeight() const {
    return style_.fontSize * stage().fonts().lineHeight(style_.face);
}

double Text::leftEdge(double lineWidth) const {
    // A line of 120 in a width of 200 starts at -60 when centred, at -100 on the left and at -20
    // on the right.
    if (style_.align == Align::center) {
        return -lineWidth / 2;
    }
    return style_.align == Align::left ? -width / 2 : width / 2 - lineWidth;
}

Box Text::inkBounds() const {
    // In each alignment the widest line also starts furthest left, so its edge bounds the others.
    const double widest = std::ranges::max_element(lines_, {}, &Line::width)->width;
    return Box::at({leftEdge(widest), -height / 2}, {widest, static_cast<double>(lines_.size()) * lineHeight()});
}

void Text::paint(Painter& painter) const {
    const double step = lineHeight();
    double top = -height / 2;
    for (const Line& line : lines_) {
        const Vec2 origin{leftEdge(line.width), top};
        if (!line.letters.empty()) {
            painter.add(DrawText{Transform::shift(origin), line.letters, style_.face, style_.fontSize, fill},
                        Box::at(origin, {line.width, step}), blendMode);
        }
        for (const PlacedMark& mark : line.marks) {
            const Vec2 pen = origin + mark.pen * style_.fontSize;
            // The mark's ink box was measured from its pen position, so it is scaled first and
            // then moved there.
            const Box ink = Box::at(pen + mark.ink.topLeft() * style_.fontSize, mark.ink.size() * style_.fontSize);
            painter.add(DrawText{Transform::shift(pen), mark.mark, style_.face, style_.fontSize, fill}, ink, blendMode);
        }
        top += step;
    }
}

}  // namespace engine
