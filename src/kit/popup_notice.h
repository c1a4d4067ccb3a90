// The body of a popup: its frame, window, lines and buttons, laid out in one of the styles.
#pragma once

#include "kit/popup_layout.h"
#include "kit/popup_parts.h"

namespace kit {

enum class AcceptKind {
    word,      ///< Labelled with a main text.
    platinum,  ///< A price on a platinum bar.
    timer,     ///< An hourglass that turns and takes no touches.
    none,
};

struct PopupOptions {
    /// The stem of the popup's texts.
    std::string popupToBuild;
    PopupStyle style = PopupStyle::tutorial;
    /// The two usual changes to the style's layout: line 1's font size and the foreground's width.
    std::optional<double> titleSize;
    std::optional<double> width;
    /// Any other, applied after those: `[](PopupLayout& layout) { layout.button.y = 80; }`.
    std::function<void(PopupLayout&)> adjust;

    AcceptKind accept = AcceptKind::word;
    /// The key of a `word` button's text.
    std::string acceptButton = "ok";
    /// What a `platinum` button shows: the price in the style `spendPlatinum`, the main text of `text` in the
    /// others that have a button.
    int amount = 0;
    std::string text;
    Action acceptFunction;
    bool hasCancelButton = false;
    Action cancelFunction;

    bool slowTransition = false;
    /// Lock the owner as the popup is built, and unlock it once the popup is gone.
    Action disableButtons;
    Action enableButtons;
};

/// Stands 40 units above the middle of the screen. Owners add their own pictures and buttons to it.
class PopupNotice : public Group {
public:
    PopupNotice(Group& parent, GameUi& ui, const PopupOptions& options);

    /// Of the accept and close buttons, where there are any.
    void setButtonsEnabled(bool enabled);

    Ref<FramedWindow> background;
    Ref<NineSlice> foreground;
    /// Unset when not drawn.
    Ref<Label> textLine1;
    Ref<Label> textLine2;
    Ref<Label> textLine3;
    /// Unset for the kinds `timer` and `none`.
    Ref<OneWordButton> buttonGroup;
    Ref<CloseButton> closeGroup;

private:
    void buildLines(GameUi& ui, const PopupLayout& layout, const PopupOptions& options);
    void buildAcceptButton(GameUi& ui, const PopupLayout::Button& layout, const PopupOptions& options);
    void buildTimer(GameUi& ui, const PopupLayout::Button& layout);
};

/// Only builds it, for an owner with a veil and moves of its own: the buttons call the options' two functions and
/// close nothing. `buildTutorialPopup` does the whole job.
Ref<PopupNotice> buildPopupNotice(GameUi& ui, Group& parent, const PopupOptions& options);

}  // namespace kit
