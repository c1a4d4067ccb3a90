/*
 * Turns a finger's stroke into a chain of sparks. The first touch takes the stage's focus and
 * stores a starting point; later events draw from the stored point to the new one, with extra
 * particles when the stroke ends.
 */
#include "screens/title/spark_layer.h"

#include "engine/stage.h"
#include "kit/effects.h"
#include "kit/game_ui.h"

namespace title {
namespace {

constexpr int sparksAtStrokeEnd = 10;

}  // namespace

SparkLayer::SparkLayer(engine::Group& parent, kit::GameUi& ui, engine::Group& sparks)
    : Rect(parent, ui.screen.visibleArea.size()), ui_(ui), sparks_(sparks) {
    setPosition(kit::contentCentre);
    // The sheet is not drawn, yet it still has to be found by touches.
    isVisible = false;
    isHitTestable = true;
}

bool SparkLayer::handleTouch(const engine::TouchEvent& event) {
    if (event.phase == engine::TouchPhase::began) {
        ui_.sound.electricStart();
        lastPoint_ = event.position;
        stage().setFocus(this);
    } else if (!stage().hasFocus(*this)) {
        // Without focus the stroke did not begin here, so the event is left unhandled.
        return false;
    } else if (event.isOver()) {
        ui_.sound.electricEnd();
        sparkTo(event.position, sparksAtStrokeEnd);
    } else {
        sparkTo(event.position, 0);
    }
    return true;
}

void SparkLayer::sparkTo(engine::Vec2 point, int numberOfEndParticles) {
    // The exchange yields the old point and stores the new one, so each spark starts where the
    // last one ended.
    kit::particleSpark(ui_, *sparks_,
                       {.positionStartXY = std::exchange(lastPoint_, point),
                        .positionEndXY = point,
                        .positionTransitionTime = 33ms,
                        .numberOfEndParticles = numberOfEndParticles,
                        .distanceFromCenter = 100,
                        .distanceVariation = {0, 50},
                        .spawnFieldWidthHeight = {20, 20},
                        .gravity = 500,
                        .scaleVariation = 0.1});
}

}  // namespace title
