#include "kit/popup_notice.h"

#include "kit/game_ui.h"

namespace kit {
namespace {

constexpr Vec2 noticePosition = contentCentre - Vec2{0, 40};
/// The blank foot of a row of text may reach under the button.
constexpr double lineSlack = 4;
constexpr double smallestLineShare = 0.8;
/// Between the ink of a line and the one that it pushes down, as between the rows of one line.
constexpr double lineGap = 8;

constexpr Vec2 platinumIconPosition{0, -3};
constexpr double platinumIconScale = 0.7;
constexpr Vec2 platinumLabelPosition{15, 15};

constexpr double badgeShadowScale = 1.5;
constexpr double badgeFaceShare = 0.85;
constexpr double hourGlassScale = 0.6;
constexpr Millis badgeTurnTime = 10000ms;

PopupLayout adjustedLayout(const Texts& texts, const PopupOptions& options) {
    PopupLayout layout = popupLayout(options.style, texts, options.popupToBuild);
    layout.line1.fontSize = options.titleSize.value_or(layout.line1.fontSize);
    layout.foreground.width = options.width.value_or(layout.foreground.width);
    if (options.adjust) {
        options.adjust(layout);
    }
    return layout;
}

/// Makes a line that would run under the button a little smaller.
void keepClearOf(Label& line, double buttonTop) {
    const engine::Text& text = *line.textObject;
    const auto overlaps = [&] {
        const Box ink = text.inkBounds();
        return line.y + ink.top < buttonTop && line.y + ink.bottom > buttonTop + lineSlack;
    };
    const double smallest = text.style().fontSize * smallestLineShare;
    while (overlaps() && text.style().fontSize - 1 >= smallest) {
        line.setFontSize(text.style().fontSize - 1);
    }
}

/// A line of several rows would run into the next line: that one then starts a little below it.
void keepBelow(Label& line, const Label& above) {
    const double aboveBottom = above.y + above.textObject->inkBounds().bottom;
    const double top = line.y + line.textObject->inkBounds().top;
    if (!line.text().empty() && top < aboveBottom) {
        line.y += aboveBottom + lineGap - top;
    }
}

/// A button without an action is still a button.
Action orNothing(const Action& action) {
    return action ? action : [] {};
}

}  // namespace

PopupNotice::PopupNotice(Group& parent, GameUi& ui, const PopupOptions& options) : Group(parent) {
    const PopupLayout layout = adjustedLayout(ui.texts, options);
    const PopupLayout::Window& frame = layout.background;
    const PopupLayout::Window& window = layout.foreground;
    const Vec2 frameSize{window.width + frame.width, window.height + frame.height};

    setPosition(noticePosition);
    background = buildPopUp(ui, *this, {.size = frameSize, .position = {frame.x, frame.y}, .color = frame.color});
    foreground = buildDialogueWindow(
        ui, *this, {.size = {window.width, window.height}, .position = {window.x, window.y}, .color = window.color});
    buildLines(ui, layout, options);

    if (options.accept == AcceptKind::timer) {
        buildTimer(ui, layout.button);
    } else if (options.accept != AcceptKind::none) {
        buildAcceptButton(ui, layout.button, options);
    }
    if (options.hasCancelButton) {
        const Vec2 corner{frame.x + frameSize.x / 2, frame.y - frameSize.y / 2};
        closeGroup = buildCloseButton(ui, *this, corner, orNothing(options.cancelFunction));
    }
}

void PopupNotice::setButtonsEnabled(bool enabled) {
    if (buttonGroup) {
        buttonGroup->button->setEnabled(enabled);
    }
    if (closeGroup) {
        closeGroup->button->setEnabled(enabled);
    }
}

void PopupNotice::buildLines(GameUi& ui, const PopupLayout& layout, const PopupOptions& options) {
    for (const auto& [line, label] : {std::pair(&layout.line1, &textLine1), std::pair(&layout.line2, &textLine2),
                                      std::pair(&layout.line3, &textLine3)}) {
        if (!line->text) {
            return;
        }
        *label = textWithEffects(ui, *this,
                                 {.text = *line->text,
                                  .position = {line->x, line->y},
                                  .fontSize = line->fontSize,
                                  .color = line->fontColor,
                                  .width = layout.foreground.width + line->width,
                                  .height = layout.foreground.height,
                                  .align = line->align});
        if (label == &textLine3) {
            keepBelow(**label, *textLine2);
        }
        if (options.accept != AcceptKind::none) {
            keepClearOf(**label, layout.button.y - layout.button.height / 2);
        }
        if (options.style == PopupStyle::tutorial) {
            ui.log.line("{}", *line->text);
        }
    }
}

void PopupNotice::buildAcceptButton(GameUi& ui, const PopupLayout::Button& layout, const PopupOptions& options) {
    const bool isPrice = options.accept == AcceptKind::platinum;
    buttonGroup = buildOneWordButton(ui, *this,
                                     {.text = isPrice ? std::to_string(options.amount) : ui.texts[options.acceptButton],
                                      .position = {layout.x, layout.y},
                                      .size = {layout.width, layout.height},
                                      .color = layout.buttonColor,
                                      .fontSize = layout.fontSize,
                                      .fontColor = layout.fontColor,
                                      .action = orNothing(options.acceptFunction)});
    if (isPrice) {
        buildImageObject(ui, *buttonGroup, {"inventory", "inventorySlot", 2}, {.tint = colors::inventorySlotFillColor});
        buildImageObject(ui, *buttonGroup, imageOf(model::LootDrop::platinum),
                         {.position = platinumIconPosition, .scale = platinumIconScale});
        buttonGroup->text->toFront();
        buttonGroup->text->setPosition(platinumLabelPosition);
    }
}

void PopupNotice::buildTimer(GameUi& ui, const PopupLayout::Button& layout) {
    const Vec2 centre{layout.x, layout.y};
    buildDialogueWindow(ui, *this,
                        {.size = {layout.width, layout.height}, .position = centre, .color = layout.buttonColor});
    const Ref<Group> badge = addGroup(centre);
    buildImageObject(ui, *badge, {"dungeonInterface", "blackSpot"}, {.scale = badgeShadowScale});
    badge->add<engine::Circle>(layout.radius, Color::grey(0.2));
    badge->add<engine::Circle>(layout.radius * badgeFaceShare, Color::grey(0.1));
    buildImageObject(ui, *badge, {"dungeonInterface", "hourGlass"}, {.scale = hourGlassScale});
    scope().transition(badge, {.rotation = 360, .time = badgeTurnTime, .iterations = engine::forever});
}

Ref<PopupNotice> buildPopupNotice(GameUi& ui, Group& parent, const PopupOptions& options) {
    return parent.add<PopupNotice>(ui, options);
}

}  // namespace kit
