/*
 * Supplies the pieces that popups are assembled from, and the moves that bring them in and out.
 * Windows share one path: `panelOf` turns the options into nine-slice settings, filling in a
 * default tint, and the builders differ in art, blending and trimmings. Buttons stack an unlit
 * window, a lit one and a text, and get a touchable part only if an action is given.
 * `transitionPopUp` reports how long a move takes, so that callers can time what follows it.
 */
#include "kit/popup_parts.h"

#include "kit/game_ui.h"

namespace kit {
namespace {

using engine::BlendMode;
using engine::Ease;

constexpr Millis moveTime = 200ms;
constexpr Millis slowMoveTime = 350ms;
constexpr double zoomedOutScale = 0.4;
constexpr double clearAlpha = 0.01;
constexpr double blackOutAlpha = 0.8;

// The lit and the unlit window use the same `dialogueButton` art; this frame index and additive
// blending are what set the lit one apart.
constexpr int firstLitSlice = 10;
constexpr double trimInset = 2;
constexpr double crestShare = 0.95;
constexpr double ornamentAlpha = 0.2;

constexpr Vec2 closeOffset{-35, 3};
constexpr Vec2 closeLabelPosition{-13, 0};
constexpr double closeFontSize = 22;

constexpr double ingredientScale = 0.7;
constexpr double ingredientFontSize = 20;
constexpr Vec2 quantityPosition{23, 20};

NineSliceOptions panelOf(const WindowOptions& options, Color defaultColor) {
    return {.size = options.size,
            .position = options.position,
            .anchor = options.anchor,
            .tint = options.color.value_or(defaultColor)};
}

}  // namespace

Millis transitionPopUp(GameUi& ui, PopupMove move, const Ref<Node>& object, Action onComplete, bool playSound) {
    const bool slow = move == PopupMove::inSlow || move == PopupMove::outSlow || move == PopupMove::fadeOutSlow;
    const Millis time = slow ? slowMoveTime : moveTime;
    // A missing object still yields the duration, so a caller's timing holds when the owner has
    // taken the part away. `onComplete` is dropped in that case and does not run.
    if (!object) {
        return time;
    }

    engine::Transition transition{.alpha = clearAlpha, .time = time, .onComplete = std::move(onComplete)};
    if (move == PopupMove::in || move == PopupMove::inSlow) {
        transition.scale = zoomedOutScale;
        transition.easing = Ease::outBack;
        // `transitionFrom` starts at the given values and ends at the object's present ones, so
        // scale and alpha must already be final when this is called. From 0.4 the object grows
        // slightly past its own scale and settles back, the effect of `outBack`.
        object->scope().transitionFrom(object, std::move(transition));
        if (playSound) {
            ui.sound.playBeforeEnd(Fx::zoomIn01, time);
        }
        return time;
    }
    if (move == PopupMove::out || move == PopupMove::outSlow) {
        transition.scale = zoomedOutScale;
        transition.easing = Ease::inBack;
        // Stops touches from landing on a notice that is shrinking. The two fades skip this block:
        // they change alpha alone and leave scale and buttons as they are.
        disableButtonsIn(*object);
    }
    object->scope().transition(object, std::move(transition));
    return time;
}

Ref<engine::Rect> buildBlackOut(GameUi& ui, Group& parent) {
    // Sized by the visible area and not by the content, so that the veil also covers the margins
    // that some screen shapes show around the content.
    Ref<engine::Rect> blackOut = parent.add<engine::Rect>(ui.screen.visibleArea.size(), colors::black);
    blackOut->setPosition(contentCentre);
    blackOut->alpha = blackOutAlpha;
    return blackOut;
}

Ref<NineSlice> buildDialogueWindow(GameUi& ui, Group& parent, const WindowOptions& options) {
    return newNineSliceImage(ui, parent, ui.art.slices("menus", "dialogueButton"),
                             panelOf(options, colors::popupForegroundTint));
}

Ref<NineSlice> buildLitWindow(GameUi& ui, Group& parent, const WindowOptions& options) {
    NineSliceOptions panel = panelOf(options, colors::popupForegroundTint);
    // Additive blending brightens what lies beneath, so this window is meant to be laid over an
    // unlit one of the same size, as `OneWordButton` does.
    panel.blendMode = BlendMode::add;
    panel.appendFrameIndex = firstLitSlice;
    return newNineSliceImage(ui, parent, ui.art.slices("menus", "dialogueButton"), panel);
}

FramedWindow::FramedWindow(Group& parent, GameUi& ui, const WindowOptions& options) : Group(parent) {
    setPosition(options.position);
    NineSliceOptions slices = panelOf(options, colors::popupBackgroundTint);
    // The group already stands at the position. Left in the slices it would count twice: a window
    // meant for y 20 would be drawn at 40.
    slices.position = {};
    panel = newNineSliceImage(ui, *this, ui.art.slices("menus", "dialogueBox"), slices);

    const Vec2 size = options.size;
    // The window's rectangle in the group's own coordinates. A size of 260 by 370 with the anchor
    // {0.5, 0.5} runs from (-130, -185) to (130, 185).
    const Box box = Box::at({-size.x * options.anchor.x, -size.y * options.anchor.y}, size);
    // The scale at which `room` spans the window's shorter side; a square window is measured by
    // its height.
    const auto fitToShorterSide = [&](Vec2 room) { return size.x < size.y ? size.x / room.x : size.y / room.y; };

    // Each trim hangs from its own top-left corner, turned into the corner of the window that it fills.
    const ImageId trim{"menus", "popUpCorner"};
    // Two trims, each with its inset, have to share the shorter side. If a trim were 63 wide, a
    // window of 260 by 370 would give 260 / ((63 + 2) * 2) = 2.
    const double trimScale = fitToShorterSide((ui.art.size(trim) + Vec2{trimInset, trimInset}) * 2);
    const std::array<Vec2, 4> corners{{{box.left + trimInset, box.top + trimInset},
                                       {box.right - trimInset, box.top + trimInset},
                                       {box.right - trimInset, box.bottom - trimInset},
                                       {box.left + trimInset, box.bottom - trimInset}}};
    // The corners run clockwise from the top left because the index also sets the rotation: 0, 90,
    // 180 and 270 degrees. Reordering the array would turn the trims the wrong way.
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        popUpCornerTrims[corner] = buildImageObject(ui, *this, trim,
                                                    {.position = corners[corner],
                                                     .scale = trimScale,
                                                     .rotation = 90.0 * corner,
                                                     .alpha = ornamentAlpha,
                                                     .anchor = {0, 0},
                                                     .blendMode = BlendMode::multiply});
    }

    crestLogo = buildImageObject(ui, *this, {"menus", "crestLogo"},
                                 {.position = box.centre(), .alpha = ornamentAlpha, .blendMode = BlendMode::multiply});
    // A picture without width would make the division by its size meaningless, so it keeps its
    // scale. Otherwise the crest fills 95 per cent of the shorter side: 247 units in a window 260
    // wide and 370 high.
    if (crestLogo->width > 0) {
        crestLogo->setScale(crestShare * fitToShorterSide(crestLogo->size()));
    }
}

Ref<FramedWindow> buildPopUp(GameUi& ui, Group& parent, const WindowOptions& options) {
    return parent.add<FramedWindow>(ui, options);
}

OneWordButton::OneWordButton(Group& parent, GameUi& ui, const OneWordButtonOptions& options) : Group(parent) {
    setPosition(options.position);
    const WindowOptions window{.size = options.size, .color = options.color};
    off = buildDialogueWindow(ui, *this, window);
    on = buildLitWindow(ui, *this, window);
    // Starts hidden and is handed to `makeButton` below as the button's `on` picture. The text is
    // added after both windows so that it stays readable over either.
    on->isVisible = false;
    text = textWithEffects(ui, *this,
                           {.text = options.text,
                            .fontSize = options.fontSize,
                            .color = options.fontColor,
                            .width = options.size.x,
                            .align = Align::center});
    // Without an action this is only a picture and `button` stays unset, so callers must test it
    // before using it, or pass a function that does nothing.
    if (options.action) {
        button = makeButton(
            ui, *this,
            {.action = options.action, .size = options.size, .position = Vec2{}, .on = on, .sound = options.sound});
    }
}

Ref<OneWordButton> buildOneWordButton(GameUi& ui, Group& parent, const OneWordButtonOptions& options) {
    return parent.add<OneWordButton>(ui, options);
}

CloseButton::CloseButton(Group& parent, GameUi& ui, Vec2 corner, Action action) : Group(parent) {
    // `corner` is the window's top right corner; the button's centre lies 35 units to its left and
    // 3 below.
    setPosition(corner + closeOffset);
    object = buildImageObject(ui, *this, {"global", "close"});
    text = textWithEffects(ui, *this,
                           {.text = ui.texts["cancel"],
                            .position = closeLabelPosition,
                            .fontSize = closeFontSize,
                            .color = colors::closeRed,
                            .width = object->width,
                            .align = Align::center,
                            .outlineColor = colors::closeRedOutline,
                            .hasShadow = false});
    if (action) {
        // The size is read here, once the picture and the label are in the group, so this has to
        // stay after them.
        button = makeButton(ui, *this, {.action = std::move(action), .size = size(), .position = Vec2{}});
    }
}

Ref<CloseButton> buildCloseButton(GameUi& ui, Group& parent, Vec2 corner, Action action) {
    return parent.add<CloseButton>(ui, corner, std::move(action));
}

IngredientSlot::IngredientSlot(Group& parent, GameUi& ui, model::LootDrop drop) : Group(parent) {
    background = buildImageObject(ui, *this, {"inventory", "inventorySlot"});
    selectedIndicator = buildImageObject(ui, *this, {"inventory", "iconInventorySelected"});
    selectedIndicator->isVisible = false;
    object = buildImageObject(ui, *this, imageOf(drop), {.scale = ingredientScale});
    // The count is read once, as the slot is built; whoever changes the inventory afterwards has
    // to update this text. Anchored at its right edge, at x 23, the number grows to the left as
    // digits are added and does not run out of the slot on the right.
    quantity = textWithEffects(ui, *this,
                               {.text = std::to_string(ui.playerInfo.inventory.count(drop)),
                                .position = quantityPosition,
                                .fontSize = ingredientFontSize,
                                .color = colors::greyText,
                                .anchor = {1, 0.5}});
    // Mirrors the owned amount in the opposite corner, at (-23, -20), and grows to the right. It
    // stays hidden at "0" until the owner of the slot sets a text and shows it.
    quantityNeeded = textWithEffects(ui, *this,
                                     {.text = "0",
                                      .position = quantityPosition * -1,
                                      .fontSize = ingredientFontSize,
                                      .color = colors::greyText,
                                      .anchor = {0, 0.5},
                                      .shadowOffset = Vec2{2, 2}});
    quantityNeeded->isVisible = false;
}

Ref<IngredientSlot> buildIngredient(GameUi& ui, Group& parent, model::LootDrop drop, Vec2 position) {
    Ref<IngredientSlot> slot = parent.add<IngredientSlot>(ui, drop);
    slot->setPosition(position);
    return slot;
}

}  // namespace kit
