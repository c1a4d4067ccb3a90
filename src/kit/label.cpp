/*
 * Draws one text as a stack of up to four copies: far shadow, near shadow, outline and the text
 * itself. The constructor decides which copies exist and records each in one list, through which
 * later changes of wording or font size reach them all, so that they stay in step.
 */
#include "kit/label.h"

#include "kit/game_ui.h"

namespace kit {
namespace {

constexpr double shadowShare = 0.07;
constexpr double doubleShadowShare = 0.17;
constexpr double androidOffsetY = -3;

}  // namespace

Label::Label(Group& parent, const TextOptions& options, double offsetY) : Group(parent) {
    using engine::Face;

    const auto addLayer = [&](Face face, Color color, Vec2 offset = {}, double layerAlpha = 1) {
        const engine::TextStyle style{.face = face,
                                      .fontSize = options.fontSize,
                                      .width = options.width,
                                      .height = options.height,
                                      .align = options.align,
                                      .isOneLine = options.isOneLine};
        Ref<engine::Text> layer = add<engine::Text>(options.text, style);
        layer->anchor = options.anchor;
        layer->setPosition(offset + Vec2{0, offsetY});
        layer->fill = color;
        layer->alpha = layerAlpha;
        layer->isDecoration = true;
        layers_.push_back(layer);
        return layer;
    };

    setPosition(options.position);
    const bool takesEffects = options.face == Face::game;
    const Vec2 diagonal{options.fontSize, options.fontSize};
    // Offsets follow the font size given here: at 24 the near shadow stands 24 * 0.07 = 1.68 off
    // and the far one 24 * 0.17 = 4.08, both across and down. A later change of font size leaves
    // them as they are.
    if (takesEffects && options.hasShadow) {
        if (options.hasDoubleShadow) {
            textDoubleShadowObject = addLayer(Face::gameOutline, options.shadowDoubleColor,
                                              diagonal * doubleShadowShare, options.shadowAlpha);
        }
        textShadowObject = addLayer(options.hasOutline == true ? Face::gameOutline : Face::game, options.shadowColor,
                                    options.shadowOffset.value_or(diagonal * shadowShare), options.shadowAlpha);
    }
    // An unset option also compares unequal to false, so the outline is drawn by default.
    if (takesEffects && options.hasOutline != false) {
        textOutlineObject = addLayer(Face::gameOutline, options.outlineColor);
    }
    textObject = addLayer(options.face, options.color);
    textObject->isDecoration = false;
}

void Label::setText(const std::string& text) {
    for (const Ref<engine::Text>& layer : layers_) {
        layer->setText(text);
    }
}

void Label::setFontSize(double fontSize) {
    for (const Ref<engine::Text>& layer : layers_) {
        engine::TextStyle style = layer->style();
        style.fontSize = fontSize;
        layer->setStyle(style);
    }
}

void Label::shrinkToWidth(double maxWidth) {
    if (textObject->width > maxWidth) {
        // Takes width to grow in proportion to font size: 200 wide at size 24 with a limit of 150
        // gives 24 * 150 / 200 = 18.
        setFontSize(textObject->style().fontSize * maxWidth / textObject->width);
    }
}

Ref<Label> textWithEffects(GameUi& ui, Group& parent, const TextOptions& options) {
    return parent.add<Label>(options, ui.systemOs == platform::SystemOs::android ? androidOffsetY : 0.0);
}

}  // namespace kit
