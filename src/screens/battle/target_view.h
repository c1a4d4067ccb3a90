// A monster or a chest in the corridor: how it comes out of the dark, and how it reacts.
#pragma once

#include "screens/battle/context.h"

namespace battle {

class TargetView : public Group {
public:
    static constexpr Millis appearTime = 2500ms;
    static constexpr Millis disappearTime = 300ms;

    /// Starts to come from the far point at once. `placeX` is the middle of its place in the wave.
    TargetView(Group& parent, const Context& context, model::TargetLook look, Vec2 farPoint, double placeX);

    double placeX() const { return placeX_; }
    /// After the random variations.
    const model::TargetLook& look() const { return look_; }
    /// Where it stands once it has arrived.
    Vec2 home() const { return {placeX_ + look_.imagePositionXY.x, look_.imagePositionXY.y}; }
    Image& image() const { return *image_; }

    /// Under a hit of this strength, from 0 to 1.
    void flinch(double strength);
    /// With a strike of its own.
    void lunge();
    /// Under the player's finger.
    void pulse();
    void fadeOut();

private:
    void varyLook();
    void showApproach(double progress);

    const Context& context_;
    model::TargetLook look_;
    Vec2 farPoint_;
    double placeX_;
    Ref<Image> image_;
};

}  // namespace battle
