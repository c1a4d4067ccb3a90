// Text with an outline and shadows: how nearly every word of the game is drawn.
#pragma once

#include <optional>
#include <string>

#include "engine/text.h"
#include "kit/colors.h"
#include "kit/vocabulary.h"

namespace kit {

using engine::Align;

struct TextOptions {
    std::string text;
    Vec2 position;
    double fontSize = 24;
    Color color;
    /// The box in which the text wraps, with its lines at the top; 0 fits the text.
    double width = 0;
    double height = 0;
    Align align = Align::left;
    /// For a name, which a line break or a control character in it must not break.
    bool isOneLine = false;
    /// Which point of the box stands at `position`: {0, 0.5} is the middle of its left edge.
    Vec2 anchor{0.5, 0.5};
    /// The system faces get neither outline nor shadows.
    engine::Face face = engine::Face::game;
    /// Drawn unless false. Only an outline asked for outright puts the shadow in the heavier outline face too.
    std::optional<bool> hasOutline;
    Color outlineColor = colors::black;
    bool hasShadow = true;
    Color shadowColor = colors::black;
    /// 7% of the font size unless given.
    std::optional<Vec2> shadowOffset;
    double shadowAlpha = 1;
    /// A second shadow, farther off.
    bool hasDoubleShadow = false;
    Color shadowDoubleColor = colors::black;
};

class Label : public Group {
public:
    /// All layers stand `offsetY` below the group's origin.
    Label(Group& parent, const TextOptions& options, double offsetY);

    const std::string& text() const { return textObject->text(); }
    void setText(const std::string& text);
    /// Of the text itself; outline and shadows keep theirs.
    void setColor(Color color) { textObject->fill = color; }
    void setFontSize(double fontSize);
    /// Lowers the font size of a text without a box until it is no wider than this.
    void shrinkToWidth(double maxWidth);
    /// The text's box, without outline and shadows.
    Vec2 textSize() const { return textObject->size(); }

    /// All but the first are unset when not drawn.
    Ref<engine::Text> textObject;
    Ref<engine::Text> textOutlineObject;
    Ref<engine::Text> textShadowObject;
    Ref<engine::Text> textDoubleShadowObject;

private:
    std::vector<Ref<engine::Text>> layers_;
};

Ref<Label> textWithEffects(GameUi& ui, Group& parent, const TextOptions& options);

}  // namespace kit
