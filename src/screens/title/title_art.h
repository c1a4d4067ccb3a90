// The layered title picture, with the fan of rays and the two glows that shine from its chest.
#pragma once

#include <string>
#include <vector>

#include "kit/vocabulary.h"

namespace title {

class TitleArt : public engine::Group {
public:
    TitleArt(engine::Group& parent, kit::GameUi& ui);

    /// Stops the rays and glows and dims them, in time for the title's exit.
    void fadeLightOut();

private:
    struct GlowSpec;

    engine::Ref<engine::Image> addLayer(const std::string& sheet, engine::Vec2 scale, engine::Vec2 position);
    engine::Ref<engine::Image> addBackground();
    void addGlow(const GlowSpec& spec);
    void pulse(engine::Image& glow, engine::Millis period, double direction);
    void addRays();
    void runRayCycle(engine::Image& ray, double baseAngle, engine::Millis cycle);

    kit::GameUi& ui_;
    engine::Vec2 titlePosition_;
    /// The rays and the glows. Each runs its own timer and transitions.
    std::vector<engine::Ref<engine::Image>> lights_;
};

}  // namespace title
