/*
 * Scrolls by moving one content group inside a clipped window; the group's y is the only record of
 * the offset. A finger, coasting or a timed scroll can move it, and each of them stops or replaces
 * the others as it takes over. The frame handler set up in the constructor measures the finger's
 * speed, coasts once the finger is gone, and then updates the bar.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scope.h"
#include "engine/stage.h"

namespace engine {
namespace {

// Rates are per frame.
constexpr double friction = 0.9;
constexpr double frictionPastEnd = 0.45;
constexpr double springRate = 0.3;
constexpr double restingSpeed = 0.05;
constexpr double restingDistance = 0.2;
/// The share of the finger's way that the list follows beyond its ends.
constexpr double dragPastEnd = 0.4;
constexpr double barMargin = 3;
constexpr double barFadeRate = 0.08;

}  // namespace

ScrollView::ScrollView(Group& parent, const ScrollViewOptions& options)
    : Group(parent), size_(options.size), scrollHeight_(options.scrollHeight), bottomPadding_(options.bottomPadding) {
    clip = Box::around({}, size_);
    // Catches touches between the rows.
    add<Rect>(size_, Color::grey(0, 0));
    // The window is centred on the origin, so this is its top-left corner.
    content_ = addGroup(size_ / -2);
    if (options.scrollBar) {
        buildBar(*options.scrollBar);
    }
    // A finger whose focus went elsewhere is dropped first, so that the list can coast or spring
    // back in the same frame.
    scope().onFrame([this] {
        if (fingerY_ && !stage().hasFocus(*this)) {
            fingerY_.reset();
        }
        if (fingerY_) {
            // Smooths the speed over frames: from rest, two frames of 10 units each give 7, then
            // 9.1.
            velocity_ = std::lerp(velocity_, offset() - previousOffset_, 0.7);
        } else if (coasting_) {
            coast();
        }
        previousOffset_ = offset();
        updateBar(coasting_);
    });
}

void ScrollView::setLocked(bool locked) {
    locked_ = locked;
    if (locked) {
        fingerY_.reset();
        // coasting_ stays as it is, so a list held past its end still springs back while locked.
        velocity_ = 0;
    }
}

double ScrollView::maxOffset() const {
    const double height = scrollHeight_ ? *scrollHeight_ : content_->localBounds().value_or(Box{}).bottom;
    // Content of 1000 with a padding of 20 in a window of 400 gives 620; content shorter than the
    // window gives 0.
    return std::max(height + bottomPadding_ - size_.y, 0.0);
}

void ScrollView::setOffset(double offset) {
    // The inverse of offset(): in a window of 400, an offset of 50 puts y at -250.
    content_->y = -size_.y / 2 - offset;
}

void ScrollView::scrollTo(double target, Millis time, std::function<void()> onComplete) {
    timedScroll_.cancel();
    fingerY_.reset();
    coasting_ = false;
    if (time <= 0ms) {
        setOffset(target);
    } else {
        timedScroll_ = scope().onFrame([this, from = offset(), target, time, start = scope().now()] {
            // The limit makes the last fraction exactly 1, which the test below waits for.
            const double fraction = std::min((scope().now() - start) / time, 1.0);
            setOffset(std::lerp(from, target, eased(Ease::inOutQuad, fraction)));
            if (fraction == 1) {
                timedScroll_.cancel();
            }
        });
    }
    if (onComplete) {
        // Scheduled apart from timedScroll_, so it still comes when a touch or the wheel cancels
        // the movement.
        scope().after(time, std::move(onComplete));
    }
}

void ScrollView::scrollBy(double distance) {
    if (locked_ || fingerY_) {
        return;
    }
    timedScroll_.cancel();
    // Sets the speed at which it coasts to the new place, on top of the way it still had to go.
    const double wayLeft = coasting_ ? velocity_ / (1 - friction) : 0;
    const double target = std::clamp(offset() + wayLeft + distance, 0.0, maxOffset());
    // Speeds shrinking by `friction` add up to velocity / (1 - friction), ten times the first one:
    // 50 units need a speed of 5, then 4.5, 4.05 and so on.
    velocity_ = (target - offset()) * (1 - friction);
    coasting_ = true;
}

bool ScrollView::handleTouch(const TouchEvent& event) {
    if (locked_) {
        return false;
    }
    if (event.phase == TouchPhase::began) {
        stage().setFocus(this);
        timedScroll_.cancel();
        fingerY_ = event.position.y;
        previousOffset_ = offset();
        velocity_ = 0;
        // Shows the bar during the drag and lets coast() take over when the finger lifts.
        coasting_ = true;
        return true;
    }
    // The finger is also forgotten by setLocked and scrollTo, after which the rest of that touch
    // does nothing.
    if (!fingerY_) {
        return false;
    }
    const double way = *fingerY_ - event.position.y;
    // The part of the way that stays within the ends. At offset 10, a pull of -30 has -10 inside
    // and -20 beyond, which counts as -8, so the offset becomes -8. The bounds include 0 even when
    // the list is already past an end.
    const double inside = std::clamp(way, std::min(-offset(), 0.0), std::max(maxOffset() - offset(), 0.0));
    setOffset(offset() + inside + (way - inside) * dragPastEnd);
    fingerY_ = event.isOver() ? std::nullopt : std::optional(event.position.y);
    return true;
}

void ScrollView::coast() {
    // Once it is slow enough to stop, the last step takes it the rest of the way that it would have coasted.
    const bool isLast = std::abs(velocity_) * friction <= restingSpeed;
    const double moved = offset() + (isLast ? velocity_ / (1 - friction) : velocity_);
    const double nearest = std::clamp(moved, 0.0, maxOffset());
    velocity_ *= moved == nearest ? friction : frictionPastEnd;
    // Goes on while the list is still fast or still away from its end. From rest at -10 the spring
    // gives -7, then -4.9, and within restingDistance the list snaps to the end.
    coasting_ = std::abs(velocity_) > restingSpeed || std::abs(moved - nearest) > restingDistance;
    setOffset(coasting_ ? std::lerp(moved, nearest, springRate) : nearest);
}

void ScrollView::buildBar(const Sheet& sheet) {
    bar_ = addGroup();
    bar_->alpha = 0;
    for (int number = 1; Ref<Image> & part : barParts_) {
        part = bar_->add<Image>(sheet.frame(number++));
    }
    bar_->x = size_.x / 2 - barParts_[1]->width / 2 - barMargin;
}

void ScrollView::updateBar(bool moving) {
    if (!bar_ || (!moving && bar_->alpha == 0)) {
        return;
    }
    const double range = maxOffset();
    // Nothing to scroll, so no bar; this also keeps 0 out of the division by range below.
    if (range <= 0) {
        bar_->alpha = 0;
        return;
    }
    bar_->alpha = moving ? 1 : std::max(bar_->alpha - barFadeRate, 0.0);
    const auto& [top, middle, bottom] = barParts_;
    const double track = size_.y - 2 * barMargin;
    const double caps = top->height + bottom->height;
    // The bar takes the share of the track that the window has of the content: a window of 400
    // with a range of 600 gives 394 * 0.4 = 157.6. It is no shorter than its two caps, so the
    // middle's height cannot turn negative.
    const double length = std::max(track * size_.y / (size_.y + range), caps);
    middle->height = length - caps;
    top->y = -(middle->height + top->height) / 2;
    bottom->y = (middle->height + bottom->height) / 2;
    // Runs from half the free track above the centre to half below; the clamp keeps the bar on its
    // track while the list is past an end.
    bar_->y = (std::clamp(offset() / range, 0.0, 1.0) - 0.5) * (track - length);
}

}  // namespace engine
