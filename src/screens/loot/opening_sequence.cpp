/*
 * Plays the loot show as a chain of timed callbacks. Once the row has slid in, runLootSequence
 * raises a container, open hands its drops to the ring one by one and then asks for the next step,
 * until no container is left and the backpack comes. The chain halts twice for the player: at
 * container 0 until it is tapped, and at the backpack, whose tap draws the ring in and leads to
 * onFinished_.
 */
#include "screens/loot/opening_sequence.h"

#include "kit/game_ui.h"
#include "screens/loot/loot_tutorials.h"

namespace loot {
namespace {

using kit::Fx;

constexpr Millis armingDelay = 800ms;
constexpr Millis firstReleaseDelay = 233ms;
constexpr double bagSoundShare = 0.5;

constexpr Vec2 backpackOffset{-10, 0};
constexpr Millis backpackAppearDelay = 1500ms;
constexpr Millis backpackAppearTime = 500ms;
constexpr double backpackStartScale = 0.2;
constexpr int backpackShakeAngle = 3;
constexpr double backpackPressedScale = 1.075;
constexpr Millis backpackFadeTime = 500ms;
constexpr Millis pauseAfterFade = 100ms;

}  // namespace

OpeningSequence::OpeningSequence(Group& parent, GameUi& ui, Group& overlay,
                                 const std::vector<model::RolledContainer>& loot, Vec2 lootCenterXY, Action onFinished)
    : Group(parent),
      ui_(ui),
      overlay_(overlay),
      lootCenterXY_(lootCenterXY),
      onFinished_(std::move(onFinished)),
      row_(add<ContainerRow>(ui, loot)),
      ring_(add<LootRing>(ui, lootCenterXY)) {
    scope().after(row_->slideIn(), [this] { runLootSequence(0); });
}

void OpeningSequence::runLootSequence(std::size_t step) {
    // A step equal to the size means that all containers are done, so an empty row goes straight
    // to the backpack.
    if (step == row_->lootContainers.size()) {
        scope().after(backpackAppearDelay, [this] { showBackpack(); });
    } else if (step == 0) {
        row_->raise(step, lootCenterXY_, [this] { enableFirstContainer(); });
        // Arming has to come before the raise ends: until then enableFirstContainer finds no
        // button to enable, and arming afterwards would leave the new button disabled.
        scope().after(armingDelay, [this] { armFirstContainer(); });
    } else {
        row_->raise(step, lootCenterXY_, [this, step] { open(step); });
    }
}

void OpeningSequence::armFirstContainer() {
    const LootContainerView& first = row_->lootContainers.front();
    first.group->inviteTap({.onTap = [this, isLootBag = first.isLootBag] {
        if (isLootBag) {
            ui_.sound.playBeginning(Fx::bagLand01, bagSoundShare);
        } else {
            ui_.sound.play(Fx::chestTouch01);
        }
        open(0);
    }});
    // This must follow inviteTap, which makes the button. It then stays off until
    // enableFirstContainer is called without the lock.
    first.group->setEnabled(false);

    lootTutorialLock_ = teachFirstContainer(ui_, *overlay_, *first.group, [this] {
        lootTutorialLock_ = false;
        enableFirstContainer();
    });
}

void OpeningSequence::enableFirstContainer() {
    // Both the end of the raise and the closing of the lesson lead here. If the raise ends under
    // an open lesson, the button stays off and the lesson's closing turns it on.
    row_->lootContainers.front().group->setEnabled(!lootTutorialLock_);
}

void OpeningSequence::open(std::size_t index) {
    // The last drop leaves first, which saves a chest's recipes for the end.
    const std::vector<model::LootDrop>& contents = row_->lootContainers[index].contents;
    // Stays zero for a container without drops, which then fades with no wait.
    Millis lastRelease{0};
    for (auto drop = contents.rbegin(); drop != contents.rend(); ++drop) {
        // With a step time of T, three drops leave at 233 ms, 233 ms + T and 233 ms + 2T, and the
        // container fades at the time of the last.
        lastRelease = firstReleaseDelay + LootRing::lootMoveToAngleIndexTime * (drop - contents.rbegin());
        scope().after(lastRelease, [this, drop = *drop] { ring_->releaseDrop(drop); });
    }
    scope().after(lastRelease, [this, index] {
        row_->fadeOut(index);
        runLootSequence(index + 1);
    });
}

void OpeningSequence::showBackpack() {
    backpack_ = add<TapTarget>(ui_, kit::ImageId{"global", "backpack"});
    backpack_->setPosition(lootCenterXY_ + backpackOffset);
    backpack_->inviteTap({.shakeAngleAmount = backpackShakeAngle,
                          .pressedScale = backpackPressedScale,
                          .onTap = [this] { fillBackpack(); }});
    scope().transitionFrom(
        backpack_->object,
        {.scale = backpackStartScale, .alpha = 0, .time = backpackAppearTime, .easing = Ease::outCubic});
    ui_.sound.playBeforeEnd(Fx::zoomIn01, backpackAppearTime);
    teachBackpack(ui_, *backpack_);
}

void OpeningSequence::fillBackpack() {
    ui_.sound.playBeginning(Fx::bagLand01, bagSoundShare);
    // If the ring needs 1000 ms, the backpack fades from 1000 to 1500 ms, its end empties this
    // group, and onFinished_ follows at 1600 ms.
    const Millis filled = ring_->drawIn();
    scope().transition(
        backpack_->object,
        {.alpha = 0, .time = backpackFadeTime, .delay = filled, .easing = Ease::outCubic, .onComplete = [this] {
             removeChildren();
         }});
    ui_.sound.playAfter(Fx::zoomOut01, filled);
    scope().after(filled + backpackFadeTime + pauseAfterFade, onFinished_);
}

}  // namespace loot
