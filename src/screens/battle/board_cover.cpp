/*
 * Lays a darkening, a soft shadow and a round badge over the board, and animates them in and out.
 * The cover keeps a scope of its own for its transitions and sounds, and showing, hiding and
 * turning back each cancel what is running there before they start. The hiding is timed against
 * revealTime, after which the pause lets the board run again. The badge can also become a play
 * button or move to another group.
 */
#include "screens/battle/board_cover.h"

#include "kit/game_ui.h"
#include "kit/images.h"
#include "screens/battle/backdrop.h"
#include "screens/battle/sounds.h"

namespace battle {
namespace {

using kit::Fx;

constexpr double radiusToHourGlassWidth = 1.25;
constexpr double circleStroke = 8;
constexpr double symbolScale = 0.95;
constexpr double symbolAlpha = 0.2;
constexpr Vec2 playOffset{6, 0};
constexpr double vanishedScale = 0.01;
constexpr Millis fadeInTime = 700ms;
constexpr Millis turnBackTime = 200ms;

}  // namespace

BoardCover::BoardCover(Group& parent, const Context& context)
    : Group(parent), context_(context), animation_(context.scope.scheduler()) {
    kit::GameUi& ui = context.ui;
    // The same frame in half-transparent black covers the board exactly, and its centre and size
    // also place the shadow.
    darkening_ = buildBoardFrame(context, *this, Color::grey(0, 0.5));
    darkening_->isVisible = false;
    const Vec2 centre = darkening_->position();
    shadow_ = kit::buildImageObject(ui, *this, {"dungeonInterface", "blackSpot"},
                                    {.position = centre, .size = darkening_->size()});

    badge_ = addGroup(centre);
    const kit::ImageId hourGlass{"dungeonInterface", "hourGlass"};
    circle_ = badge_->add<engine::Circle>(radiusToHourGlassWidth * ui.art.size(hourGlass).x, Color::grey(0.15));
    circle_->strokeWidth = circleStroke;
    circle_->strokeColor = Color::grey(0.1);
    hourGlass_ = kit::buildImageObject(ui, *badge_, hourGlass, {.scale = symbolScale, .alpha = symbolAlpha});
    play_ = kit::buildImageObject(ui, *badge_, {"dungeonInterface", "play"},
                                  {.position = playOffset, .scale = symbolScale, .alpha = symbolAlpha});
    play_->isVisible = false;
}

// Of the 700 ms, the darkening takes 0 to 210, the badge fades in from 210 to 420 and the shadow
// from 490 to 700. The badge bounces to full size from 210 to 700.
void BoardCover::showPhased() {
    animation_.cancelAll();
    const auto fadeIn = [this](const Ref<engine::Node>& node, double start) {
        node->isVisible = true;
        node->alpha = 0;
        animation_.transition(node, {.alpha = 1, .time = 0.3 * fadeInTime, .delay = start * fadeInTime});
    };
    fadeIn(darkening_, 0);
    fadeIn(badge_, 0.3);
    fadeIn(shadow_, 0.7);
    // An earlier hide may have left the badge upside down.
    badge_->rotation = 0;
    badge_->setScale(vanishedScale);
    animation_.transition(badge_,
                          {.scale = 1, .time = 0.7 * fadeInTime, .delay = 0.3 * fadeInTime, .easing = Ease::outBounce});

    context_.ui.sound.play(Fx::zoomIn01);
    playBeforeEnd(context_.ui, animation_, Fx::clicksDown, fadeInTime);
}

// The badge turns until 1000 ms and shrinks until 1500. The fades wait until 1250, when the board
// may run again: the darkening and badge are gone at 1500, the shadow at 1750. The darkening stays
// undrawn if showPhased has not run yet, since only alpha is set here.
void BoardCover::hide() {
    animation_.cancelAll();
    const auto fadeOut = [this](const Ref<engine::Node>& node, Millis time) {
        // A fade-in that was cut short may have left it partly transparent.
        node->alpha = 1;
        animation_.transition(node, {.alpha = 0, .time = time, .delay = revealTime});
    };
    fadeOut(darkening_, fadeOutTime / 2);
    fadeOut(badge_, fadeOutTime / 2);
    fadeOut(shadow_, rotationTime / 2);
    badge_->rotation = 0;
    badge_->setScale(1);
    animation_.transition(badge_, {.rotation = 180, .time = rotationTime});
    animation_.transition(
        badge_, {.scale = vanishedScale, .time = fadeOutTime, .delay = rotationTime, .easing = Ease::inOutBack});

    context_.ui.sound.rockSlide(rotationTime);
    playAfter(context_.ui, animation_, Fx::zoomOut01, rotationTime);
    playBeforeEnd(context_.ui, animation_, Fx::clicksUp, rotationTime + fadeOutTime);
}

// Called while the resume is still pending, thus before the fades of hide begin at 1250 ms, so
// alpha needs no repair. The shrinking starts at 1000 ms, which is why the scale is restored along
// with the rotation.
void BoardCover::turnBack() {
    animation_.cancelAll();
    animation_.transition(badge_, {.scale = 1, .rotation = 0, .time = turnBackTime, .easing = Ease::outCubic});
}

void BoardCover::turnIntoPlayButton() {
    hourGlass_->isVisible = false;
    play_->isVisible = true;
    play_->alpha = 0.7;
    circle_->fill = Color::grey(0.25);
    circle_->strokeColor = Color::grey(0.15);
}

// Leaves the darkening as it is.
void BoardCover::hideBadge() {
    badge_->isVisible = false;
    shadow_->isVisible = false;
}

void BoardCover::fadeHourGlass() {
    hourGlass_->alpha = 0;
}

void BoardCover::moveBadgeInto(Group& group, Vec2 position) {
    for (const Ref<engine::Node>& node : {Ref<engine::Node>(shadow_), Ref<engine::Node>(badge_)}) {
        // The position is set after the insertion because it is meant in the new group's
        // coordinates.
        group.insert(node);
        node->setPosition(position);
    }
}

}  // namespace battle
