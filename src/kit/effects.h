// Short effects that start at once and run by themselves: spending coins, and seven kinds of particles.
//
// Each is drawn in `parent`, in its coordinates, and ends with it. Those that return a time return their length.
#pragma once

#include "engine/transition.h"
#include "kit/vocabulary.h"
#include "model/loot.h"

namespace kit {

struct CurrencyReduction {
    model::LootDrop currency = model::LootDrop::platinum;
    int count = 1;
    /// The price's icon, a child of the parent, is the first coin. Its text is hidden.
    Ref<Node> icon;
    Ref<Node> text;
    /// Comes with the end of the last coin.
    Action onComplete;
};

/// Shrinks the coins of a price away one after another. It changes no counter.
Millis spawnCurrencyReduction(GameUi& ui, Group& parent, const CurrencyReduction& options);

/// Whole numbers are drawn from it, both ends included.
struct Spread {
    double low = 0;
    double high = 0;
};

struct CollapseOptions {
    Vec2 positionXY;
    int particleCount = 75;
    /// From one particle to the next, here and in the options below that count particles.
    Millis delay{1};
    Millis time{200};
    double distanceFromCenter = 30;
    Spread distanceVariation{-5, 25};
    /// The strip that the particles land on, centred on the position.
    Vec2 spawnFieldWidthHeight{100, 0};
    double scale = 0.4;
    double scaleVariation = 0.4;
    double endingScale = 0.2;
    double alpha = 1;
    double endingAlpha = 0.5;
    engine::Ease transition = engine::Ease::inCubic;
};

/// A ring of sparkles flies inward onto a strip.
Millis particleCollapse(GameUi& ui, Group& parent, const CollapseOptions& options = {});

struct SparkOptions {
    Vec2 positionStartXY;
    Vec2 positionEndXY{-150, 0};
    Millis positionTransitionTime{1500};
    Millis delay{20};
    Millis time{1500};
    int numberOfEndParticles = 10;
    double distanceFromCenter = 50;
    Spread distanceVariation{-5, 25};
    Vec2 spawnFieldWidthHeight{4, 15};
    double gravity = 200;
    double scaleA = 0.2;
    double scaleB = 0.3;
    double scaleVariation = 0;
    double alphaA = 0;
    double alphaB = 1;
    /// Fractions of `time`.
    double fadeTime = 0.2;
    double life = 0.4;
    Action onComplete;
};

/// Sparks are dropped along a line, burst out and fall; a cluster follows at its end.
Millis particleSpark(GameUi& ui, Group& parent, const SparkOptions& options);

struct SmokeOptions {
    /// Counts twice: it moves the cloud, and each puff within it.
    Vec2 positionXY{0, -20};
    int particleCount = 60;
    Millis delay{10};
    Millis time{600};
    Vec2 spawnFieldWidthHeight{150, 5};
    Spread heightVariation{-5, 5};
    double scaleA = 0.5;
    double scaleB = 0.8;
    double scaleVariation = 0.3;
    double alphaA = 0;
    double alphaB = 1;
    /// How far down the whole cloud moves, and each puff within it.
    double plumeRise = -55;
    double plumeHeight = 20;
    double plumeFadeBeforeEnd = 0.6;
    /// The puffs appear in any order, not from the lowest up.
    bool shuffled = false;
    Color tint;
};

/// A wide puff of smoke that swells, drifts and rises.
Millis particleSmokePlume(GameUi& ui, Group& parent, const SmokeOptions& options = {});

/// A narrow, slow column of smoke.
Millis particleSmokeColumn(GameUi& ui, Group& parent, Vec2 positionXY = {});

struct FlashOptions {
    Vec2 positionXY;
    Millis delay{0};
    Millis time{200};
    Vec2 startScale{0.3, 0.1};
    Vec2 endScale{3, 1};
    double alphaA = 0;
    double alphaB = 1;
    /// The fraction of `time` at which it is brightest.
    double transitionPoint = 0.3;
};

/// A bright glow that stretches and blinks.
Millis particleFlash(GameUi& ui, Group& parent, const FlashOptions& options = {});

struct BurstOptions {
    Millis delay{0};
    Millis time{400};
    double distanceOffset = 20;
    double distanceVariation = 15;
    /// Below 1 it is a shimmer: the particles start the rest of the way out.
    double distanceToTravel = 1;
    double scaleA = 0.1;
    double scaleB = 0.7;
    double alphaA = 1;
    double alphaB = 1;
    /// The fraction of `time` at which they are largest.
    double timeBias = 0.5;
    engine::Ease transition = engine::Ease::outSine;
};

/// Moves the children of `particleGroup`, built by the caller at the centre, outward all round, then removes it.
void particleBurst(GameUi& ui, Group& particleGroup, const BurstOptions& options = {});

}  // namespace kit
