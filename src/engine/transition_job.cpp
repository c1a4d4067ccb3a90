/*
 * Moves numbers of a display object through pointers that are gathered once, at construction. The
 * first `fire` starts the change and each later one closes a pass, while `animate` shows the
 * frames between. Both ways lead through `show`, which writes the values and then calls onUpdate.
 */
#include "engine/transition_job.h"

#include <algorithm>
#include <cmath>

#include "engine/shapes.h"

namespace engine {

TransitionJob::TransitionJob(Scheduler& scheduler, Node& node, Transition options, Direction direction)
    : Job(scheduler), node_(node), options_(std::move(options)), direction_(direction) {
    // `animate` divides by this time, so it must not be 0.
    options_.time = std::max<Millis>(options_.time, 1ms);
    // A given position wins over x and y, as `scale` wins over the single scales.
    addTrack(node.x, options_.position ? options_.position->x : options_.x);
    addTrack(node.y, options_.position ? options_.position->y : options_.y);
    addTrack(node.xScale, options_.scale ? options_.scale : options_.xScale);
    addTrack(node.yScale, options_.scale ? options_.scale : options_.yScale);
    addTrack(node.rotation, options_.rotation);
    addTrack(node.alpha, options_.alpha);
    if (auto* shape = dynamic_cast<Shape*>(&node)) {
        addTrack(shape->width, options_.width);
        addTrack(shape->height, options_.height);
        addTrack(shape->filter.amount, options_.filterAmount);
    }
}

void TransitionJob::addTrack(double& value, std::optional<double> target) {
    if (!target) {
        return;
    }
    // The object jumps to the given value at once, before any delay, and its old value becomes the
    // goal: x at 100 with a delta of 20 becomes 120 and moves back to 100.
    if (direction_ == Direction::from) {
        target = std::exchange(value, options_.delta ? value + *target : *target);
    }
    tracks_.push_back({&value, value, *target});
}

void TransitionJob::fire() {
    if (started_) {
        endPass();
    } else {
        start();
    }
}

void TransitionJob::start() {
    started_ = true;
    for (Track& track : tracks_) {
        track.from = *track.value;
        // A delta needs the start value, known only now; for `from`, addTrack has already applied
        // it.
        if (options_.delta && direction_ == Direction::to) {
            track.to += track.from;
        }
    }
    dueIn(options_.time);
    if (options_.onStart) {
        options_.onStart();
    }
}

void TransitionJob::endPass() {
    show(1);
    // The onUpdate handler called by show() may have cancelled the job or removed the object.
    if (!isPending()) {
        return;
    }
    // `forever` is not counted down; 3 goes to 2 and 1 for two more passes, then to 0 and ends.
    if (options_.iterations == forever || --options_.iterations > 0) {
        dueIn(options_.time);
        return;
    }
    cancel();
    if (options_.onComplete) {
        options_.onComplete();
    }
}

void TransitionJob::animate() {
    if (started_) {
        show(eased(options_.easing, 1 - timeLeft() / options_.time));
    }
}

void TransitionJob::show(double progress) {
    for (const Track& track : tracks_) {
        // At progress 1 std::lerp gives exactly `to`, which stepping could miss.
        const double value = std::lerp(track.from, track.to, progress);
        *track.value = progress < 1 ? stepped(track.from, value, options_.step) : value;
    }
    if (options_.onUpdate) {
        options_.onUpdate(progress);
    }
}

}  // namespace engine
