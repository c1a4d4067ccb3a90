// The press control: an invisible area that follows a touch from its start on it to its end anywhere.
#pragma once

#include "engine/shapes.h"

namespace engine {

class Button : public Shape {
public:
    /// Gets every phase of a touch that began on the area. It may hand the touch over (Stage::handOver).
    std::function<void(const TouchEvent&)> onEvent;

    Button(Group& parent, Vec2 size) : Shape(parent, size) {}

    /// A disabled button lets touches through; a touch that it is following ends for it as cancelled.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    bool takesTouches() const override { return enabled_; }
    bool handleTouch(const TouchEvent& event) override;
    void paint(Painter&) const override {}

protected:
    void dispose() override;

private:
    void report(const TouchEvent& event);

    bool enabled_ = true;
    /// The latest event of the touch being followed.
    std::optional<TouchEvent> following_;
};

}  // namespace engine
