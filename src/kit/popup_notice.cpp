/*
 * Builds the visible body of a popup from its options. The style's layout is fetched and adjusted
 * first, and the constructor then adds frame, window, lines and buttons from back to front, so
 * that later parts stand before earlier ones. Which members end up set depends on the texts found
 * and on the kind of accept button, so code that uses them has to test them, as
 * `setButtonsEnabled` does.
 */
#include "kit/popup_notice.h"

#include "kit/game_ui.h"

namespace kit {
namespace {

constexpr Vec2 noticePosition = contentCentre - Vec2{0, 40};
/// Under the big word of that style.
constexpr double bigButLine2Drop = 2;

constexpr Vec2 platinumIconPosition{0, -3};
constexpr double platinumIconScale = 0.7;
constexpr Vec2 platinumLabelPosition{15, 15};

constexpr double badgeShadowScale = 1.5;
constexpr double badgeFaceShare = 0.85;
constexpr double hourGlassScale = 0.6;
constexpr Millis badgeTurnTime = 10000ms;

PopupLayout adjustedLayout(const Texts& texts, const PopupOptions& options) {
    PopupLayout layout =
        popupLayout(options.style, texts, options.popupToBuild, {.amount = options.amount, .textKey = options.text});
    // The order decides who wins: the style's value, then the two options, then `adjust`, which
    // sees their result and may overrule it. The frame and the lines are sized from the
    // foreground, so a `width` of 300 in the style `tutorial` also gives a frame of 320, a title
    // box of 290 and text boxes of 280.
    layout.line1.fontSize = options.titleSize.value_or(layout.line1.fontSize);
    layout.foreground.width = options.width.value_or(layout.foreground.width);
    if (options.adjust) {
        options.adjust(layout);
    }
    return layout;
}

/// A button without an action is still a button.
Action orNothing(const Action& action) {
    // The accept and close buttons create their inner `button` only when they are given an action,
    // and `setButtonsEnabled` uses it without a test. An empty function from the owner must
    // therefore become one that does nothing.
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
        // The frame's top right corner, from its centre and size: a frame of 260 by 370 at the
        // origin gives (130, -185). The close button adds its own offset to that.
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
        const double drop = options.style == PopupStyle::bigBut && label == &textLine2 ? bigButLine2Drop : 0;
        *label = textWithEffects(ui, *this,
                                 {.text = *line->text,
                                  .position = {line->x, line->y + drop},
                                  .fontSize = line->fontSize,
                                  .color = line->fontColor,
                                  .width = layout.foreground.width + line->width,
                                  .height = layout.foreground.height,
                                  .align = line->align});
        // Only this one style is logged; `tutorialShort` and `tutorialTall` are not.
        if (options.style == PopupStyle::tutorial) {
            ui.log.line("{}", *line->text);
        }
    }
}

void PopupNotice::buildAcceptButton(GameUi& ui, const PopupLayout::Button& layout, const PopupOptions& options) {
    const bool isPrice = options.accept == AcceptKind::platinum;
    // A platinum button takes the text that the style wrote into the layout. The other kind
    // ignores that text and looks up `acceptButton`, so changing `layout.button.text` in `adjust`
    // has no effect on it.
    buttonGroup = buildOneWordButton(ui, *this,
                                     {.text = isPrice ? layout.text : ui.texts[options.acceptButton],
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
        // The slot and the icon were added after the button's own text and would cover it. The
        // text is brought forward again and moved from the middle to the lower right, clear of the
        // icon's centre.
        buttonGroup->text->toFront();
        buttonGroup->text->setPosition(platinumLabelPosition);
    }
}

void PopupNotice::buildTimer(GameUi& ui, const PopupLayout::Button& layout) {
    const Vec2 centre{layout.x, layout.y};
    // Only a picture of a button: no action is attached and `buttonGroup` stays unset, so there is
    // nothing here to switch on or off.
    buildDialogueWindow(ui, *this,
                        {.size = {layout.width, layout.height}, .position = centre, .color = layout.buttonColor});
    const Ref<Group> badge = addGroup(centre);
    buildImageObject(ui, *badge, {"dungeonInterface", "blackSpot"}, {.scale = badgeShadowScale});
    badge->add<engine::Circle>(layout.radius, Color::grey(0.2));
    // With the default radius of 30 the darker face has a radius of 25.5, which leaves a lighter
    // rim 4.5 wide.
    badge->add<engine::Circle>(layout.radius * badgeFaceShare, Color::grey(0.1));
    buildImageObject(ui, *badge, {"dungeonInterface", "hourGlass"}, {.scale = hourGlassScale});
    // One turn in ten seconds. A full 360 degrees ends where it began, so the repeats join without
    // a jump.
    scope().transition(badge, {.rotation = 360, .time = badgeTurnTime, .iterations = engine::forever});
}

Ref<PopupNotice> buildPopupNotice(GameUi& ui, Group& parent, const PopupOptions& options) {
    return parent.add<PopupNotice>(ui, options);
}

}  // namespace kit
