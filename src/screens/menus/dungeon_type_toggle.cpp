/*
 * Shows one of two flashing badges under a single button. Both pairs are built at the start, and
 * setMode merely chooses which is visible; the button's action comes from the owner, who must call
 * setMode after a switch.
 */
#include "screens/menus/dungeon_type_toggle.h"

#include "kit/game_ui.h"
#include "kit/popup.h"

namespace menus {
namespace {

using namespace kit;

/// Each is followed on the sheet by its lit copy.
constexpr int normalFrame = 1;
constexpr int specialFrame = 3;
constexpr Millis flashTime = 500ms;
constexpr TutorialArrowOptions guideArrow{.position = {-20, 20}, .rotation = -135, .arrowRotation = -180};

// Fades to the given alpha and then calls itself with the opposite one, without end: 0, 1, 0, each
// in 500 ms. The transition runs in the node's own scope, as the callback holds a reference to
// that node.
void flash(Node& lit, double alpha) {
    lit.scope().transition(
        lit, {.alpha = alpha, .time = flashTime, .easing = engine::Ease::outInCubic, .onComplete = [&lit, alpha] {
                  flash(lit, 1 - alpha);
              }});
}

}  // namespace

// addPair uses ui_, so ui_ must stay declared before the two pairs.
DungeonTypeToggle::DungeonTypeToggle(Group& parent, GameUi& ui, Action onPress)
    : Group(parent), ui_(ui), normalPair_(addPair(normalFrame)), specialPair_(addPair(specialFrame)) {
    button = makeButton(ui, *this, {.action = std::move(onPress), .sound = woodSound});
}

Ref<Group> DungeonTypeToggle::addPair(int baseFrame) {
    Ref<Group> pair = addGroup();
    buildImageObject(ui_, *pair, {"dungeonMenu", "dungeonType_icon", baseFrame});
    flash(*buildImageObject(ui_, *pair, {"dungeonMenu", "dungeonType_icon", baseFrame + 1}), 0);
    return pair;
}

void DungeonTypeToggle::setMode(model::DungeonKind shown) {
    // Any kind but special, toll included, shows the special badge.
    normalPair_->isVisible = shown == model::DungeonKind::special;
    specialPair_->isVisible = !normalPair_->isVisible;
}

void DungeonTypeToggle::showGuideArrow() {
    guideArrow_ = buildTutorialArrow(ui_, *this, guideArrow);
}

}  // namespace menus
