/*
 * Builds a picture that takes a single tap per invitation. inviteTap adds the button and the
 * wobble, pointAt may add a delayed arrow, and the tap clears all three before it runs the
 * caller's action.
 */
#include "screens/loot/tap_target.h"

#include "kit/images.h"
#include "kit/popup.h"

namespace loot {

TapTarget::TapTarget(Group& parent, GameUi& ui, const kit::ImageId& picture, double pictureScale)
    : Group(parent), ui_(ui) {
    // The extra group lies between target and picture; inviteTap finds it again as the picture's
    // parent and puts the button there.
    object = buildImageObject(ui, *addGroup(), picture, {.scale = pictureScale});
}

void TapTarget::inviteTap(Invitation invitation) {
    const auto onTap = [this, action = std::move(invitation.onTap)] {
        // A tap may come before the arrow does. Cancelling the timer covers that case, removing
        // the arrow the other.
        arrowTimer_.cancel();
        arrow_.remove();
        wobble_.stop();
        button_.remove();
        action();
    };
    // The picture's own group grows while pressed, which leaves the scales of the picture and the target alone.
    button_ = makeButton(
        ui_, *object->parent(),
        {.action = onTap, .sound = {.press = kit::Fx::buttonDown}, .scaledUpButtonSize = invitation.pressedScale});
    wobble_ = shakeObject(ui_, *object, {.shakeAngleAmount = invitation.shakeAngleAmount});
}

void TapTarget::setEnabled(bool enabled) {
    if (button_) {
        button_->setEnabled(enabled);
    }
}

void TapTarget::pointAt(Vec2 arrowPosition, Millis delay) {
    arrowTimer_ = scope().after(delay, [this, arrowPosition] { arrow_ = buildLootArrow(ui_, *this, arrowPosition); });
}

Ref<Group> buildLootArrow(GameUi& ui, Group& parent, Vec2 position) {
    return buildTutorialArrow(ui, parent, {.position = position, .rotation = -45, .arrowRotation = 180});
}

}  // namespace loot
