// How a monster or a chest stands in the corridor.
#pragma once

#include <vector>

#include "model/common.h"

namespace model {

enum class ImageEffectKind { mirroredRandom, rotationRandom, positionRandom, scaleRandom };
constexpr auto enumeratorNames(ImageEffectKind) {
    return base::names("mirroredRandom", "rotationRandom", "positionRandom", "scaleRandom");
}

/// A random variation, drawn from `low` to `high` when the picture is put on screen.
struct ImageEffect {
    ImageEffectKind kind = ImageEffectKind::mirroredRandom;
    double low = 0;
    double high = 0;

    bool operator==(const ImageEffect&) const = default;
};

struct XY {
    double x = 0;
    double y = 0;

    bool operator==(const XY&) const = default;
};

struct ReticlePlacement {
    double x = 0;
    double y = 0;
    double scale = 1;

    bool operator==(const ReticlePlacement&) const = default;
};

struct TargetLook {
    SheetFrame image;
    std::vector<ImageEffect> imageEffects;
    XY imageScaleXY{1, 1};
    XY imagePositionXY;  ///< x is an offset from the target's place in the wave, y a position.
    ReticlePlacement reticleOffestXYScale;

    bool operator==(const TargetLook&) const = default;
};

}  // namespace model
