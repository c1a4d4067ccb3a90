// A transition as the scheduler runs it.
#pragma once

#include <vector>

#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/transition.h"

namespace engine {

class TransitionJob : public Job {
public:
    enum class Direction { to, from };

    TransitionJob(Scheduler& scheduler, Node& node, Transition options, Direction direction);

    // Turns false when the object is gone, so that the pointers in the tracks are not followed any
    // more.
    bool isPending() const override { return Job::isPending() && node_; }
    // Dereferences node_, so it needs an object that still exists.
    const Node* animated() const override { return &*node_; }

private:
    /// One number of the object on its way.
    struct Track {
        double* value;
        // Read anew when the change starts, after the delay.
        double from;
        // For a delta in direction `to`, only the distance until the change starts.
        double to;
    };

    void addTrack(double& value, std::optional<double> target);
    void fire() override;
    void animate() override;
    void start();
    void endPass();
    void show(double progress);

    Ref<Node> node_;
    // Its iterations are counted down as passes end.
    Transition options_;
    Direction direction_;
    std::vector<Track> tracks_;
    bool started_ = false;
};

}  // namespace engine
