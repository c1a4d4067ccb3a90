// The invisible sheet over the title picture on which a finger draws crackling sparks.
#pragma once

#include "kit/vocabulary.h"

namespace title {

class SparkLayer : public engine::Rect {
public:
    /// The sparks are drawn in `sparks`.
    SparkLayer(engine::Group& parent, kit::GameUi& ui, engine::Group& sparks);

    bool takesTouches() const override { return true; }
    bool handleTouch(const engine::TouchEvent& event) override;

private:
    void sparkTo(engine::Vec2 point, int numberOfEndParticles);

    kit::GameUi& ui_;
    engine::Ref<engine::Group> sparks_;
    engine::Vec2 lastPoint_;
};

}  // namespace title
