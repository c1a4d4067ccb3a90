#include "engine/text.h"

#include <algorithm>

#include "engine/painter.h"
#include "engine/stage.h"
#include "engine/utf8.h"

namespace engine {
namespace {

/// Keeps a line that fits exactly from wrapping over a rounding error.
constexpr double widthTolerance = 1e-6;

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
    std::string_view rest = text_;
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        wrap(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    wrap(rest);
    width = style_.width > 0 ? style_.width : std::ranges::max_element(lines_, {}, &Line::width)->width;
    height = style_.height > 0 ? style_.height : static_cast<double>(lines_.size()) * lineHeight();
}

void Text::wrap(std::string_view paragraph) {
    const auto skipBlanks = [](std::string_view text) {
        return text.substr(std::min(text.find_first_not_of(' '), text.size()));
    };
    if (style_.align == Align::center) {
        paragraph = skipBlanks(paragraph.substr(0, paragraph.find_last_not_of(' ') + 1));
    }
    do {
        // As many characters as fit, and at least one.
        std::string_view rest = paragraph;
        for (double used = 0; !rest.empty();) {
            std::string_view next = rest;
            used += style_.fontSize * stage().fonts().advance(style_.face, takeCharacter(next));
            if (style_.width > 0 && used > style_.width + widthTolerance && rest.size() < paragraph.size()) {
                break;
            }
            rest = next;
        }
        size_t end = paragraph.size() - rest.size();
        if (!rest.empty()) {
            // Back to the last blank between words; a word wider than the box is split.
            const size_t blank = paragraph.rfind(' ', end);
            if (blank != std::string_view::npos && blank > paragraph.find_first_not_of(' ')) {
                end = blank;
            }
        }
        const std::string_view line = paragraph.substr(0, end);
        lines_.push_back({std::string(line), measure(line)});
        paragraph = skipBlanks(paragraph.substr(end));
    } while (!paragraph.empty());
}

double Text::measure(std::string_view line) const {
    double advance = 0;
    while (!line.empty()) {
        advance += stage().fonts().advance(style_.face, takeCharacter(line));
    }
    return advance * style_.fontSize;
}

double Text::lineHeight() const {
    return style_.fontSize * stage().fonts().lineHeight(style_.face);
}

double Text::leftEdge(double lineWidth) const {
    if (style_.align == Align::center) {
        return -lineWidth / 2;
    }
    return style_.align == Align::left ? -width / 2 : width / 2 - lineWidth;
}

Box Text::inkBounds() const {
    const double widest = std::ranges::max_element(lines_, {}, &Line::width)->width;
    return Box::at({leftEdge(widest), -height / 2}, {widest, static_cast<double>(lines_.size()) * lineHeight()});
}

void Text::paint(Painter& painter) const {
    const double step = lineHeight();
    double top = -height / 2;
    for (const Line& line : lines_) {
        const Vec2 origin{leftEdge(line.width), top};
        if (!line.text.empty()) {
            painter.add(DrawText{Transform::shift(origin), line.text, style_.face, style_.fontSize, fill},
                        Box::at(origin, {line.width, step}), blendMode);
        }
        top += step;
    }
}

}  // namespace engine
