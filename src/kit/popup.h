// The modal popup that screens open for lessons, offers and refusals, and the arrow that lessons point with.
#pragma once

#include "kit/popup_notice.h"

namespace kit {

/// A notice on a veil. It locks its owner, zooms in and only then takes touches. Accept and close start closing it
/// and run the owner's function at once; the owner is unlocked when it is gone.
///
/// Removing it outright unlocks nobody.
class Popup : public Group {
public:
    Popup(Group& parent, GameUi& ui, PopupOptions options);

    /// Switches off every button in the notice, the owner's own too, and starts closing; a second call does nothing.
    /// Returns how long to wait before changing the scene.
    Millis cancelPopUpNotice();
    /// The same, and runs `action` after that wait unless the popup's parent is gone by then. Only the first
    /// call counts; it may come from the accept or cancel function.
    void closeThen(Action action);

    /// The owner may hide the veil, move the notice and put either into a group of its own.
    Ref<engine::Rect> blackOut;
    Ref<PopupNotice> notice;

protected:
    void dispose() override;

private:
    Action closingFirst(Action action);
    void removeAllElements();

    GameUi& ui_;
    bool slow_;
    Action enableButtons_;
    bool closing_ = false;
    bool hasSequel_ = false;
    Millis closingWait_{0};
};

/// `parent` is usually the scene's `overlay()`.
Ref<Popup> buildTutorialPopup(GameUi& ui, Group& parent, PopupOptions options);

struct TutorialArrowOptions {
    Vec2 position;
    /// Turns the whole arrow, and with it the line along which it bobs.
    double rotation = 0;
    /// Turns only the picture: 0 points up, 180 down.
    double arrowRotation = 0;
    /// Passes the position through `nw` and `nh`.
    bool aspectRatioAdjusted = false;
    /// Keeps the texts already in its group, such as the number that it points at, in front of it.
    bool staysBehindTexts = false;
};

/// Bobs until it is removed.
Ref<Group> buildTutorialArrow(GameUi& ui, Group& parent, const TutorialArrowOptions& options);

}  // namespace kit
