// The pieces that popups are made of, which screens also use on their own.
#pragma once

#include "kit/images.h"
#include "kit/label.h"
#include "kit/press_button.h"

namespace kit {

/// `in` zooms from small and clear to the object's present state, `out` the other way; `fadeOut` only fades.
enum class PopupMove { in, inSlow, out, outSlow, fadeOut, fadeOutSlow };

/// Returns the time it takes: 200 ms, or 350 ms if slow. Zooming out switches off the buttons in the object for
/// good; nothing is removed.
Millis transitionPopUp(GameUi& ui, PopupMove move, const Ref<Node>& object, Action onComplete = {},
                       bool playSound = true);

/// Darkens the whole screen, but lets touches through.
Ref<engine::Rect> buildBlackOut(GameUi& ui, Group& parent);

struct WindowOptions {
    Vec2 size;
    Vec2 position;
    /// Which point of the window is its origin: the centre, or with {0, 0} its top-left corner.
    Vec2 anchor{0.5, 0.5};
    /// Unless given, `popupForegroundTint` for a dialogue window and `popupBackgroundTint` for a framed one.
    std::optional<Color> color;
};

Ref<NineSlice> buildDialogueWindow(GameUi& ui, Group& parent, const WindowOptions& options);
/// The glow that is laid over a dialogue window while it is pressed.
Ref<NineSlice> buildLitWindow(GameUi& ui, Group& parent, const WindowOptions& options);

/// The outer frame of a popup, with its corner trims and faint crest.
class FramedWindow : public Group {
public:
    FramedWindow(Group& parent, GameUi& ui, const WindowOptions& options);

    Ref<NineSlice> panel;
    std::array<Ref<Image>, 4> popUpCornerTrims;
    Ref<Image> crestLogo;
};

Ref<FramedWindow> buildPopUp(GameUi& ui, Group& parent, const WindowOptions& options);

struct OneWordButtonOptions {
    std::string text;
    Vec2 position;
    Vec2 size{100, 50};
    Color color = colors::popupGreenButtonTint;
    double fontSize = 30;
    Color fontColor = colors::whiteText;
    /// With an action it gets a press button; without, it is only the look of one.
    Action action;
    ButtonSound sound = standardSound;
};

class OneWordButton : public Group {
public:
    OneWordButton(Group& parent, GameUi& ui, const OneWordButtonOptions& options);

    Ref<NineSlice> off;
    /// Hidden at rest.
    Ref<NineSlice> on;
    Ref<Label> text;
    Ref<PressButton> button;
};

Ref<OneWordButton> buildOneWordButton(GameUi& ui, Group& parent, const OneWordButtonOptions& options);

class CloseButton : public Group {
public:
    CloseButton(Group& parent, GameUi& ui, Vec2 corner, Action action);

    Ref<Image> object;
    Ref<Label> text;
    /// Unset without an action.
    Ref<PressButton> button;
};

/// Sits just inside `corner`, the top right of a frame.
Ref<CloseButton> buildCloseButton(GameUi& ui, Group& parent, Vec2 corner, Action action = {});

/// A backpack slot with the held count of a currency or material, as lessons show it.
class IngredientSlot : public Group {
public:
    IngredientSlot(Group& parent, GameUi& ui, model::LootDrop drop);

    Ref<Image> background;
    Ref<Image> object;
    Ref<Label> quantity;
    /// Both hidden at first.
    Ref<Image> selectedIndicator;
    Ref<Label> quantityNeeded;
};

Ref<IngredientSlot> buildIngredient(GameUi& ui, Group& parent, model::LootDrop drop, Vec2 position = {});

}  // namespace kit
