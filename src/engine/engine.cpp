/*
 * Passes time and input on to the scheduler, the stage and the scenes, and decides who gets each
 * event. Touches, wheel, keys and typed text are held back while a scene changes; system events
 * are not. Keys go to the text field being edited before the scheduler sees them.
 */
#include "engine/engine.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/text_field.h"

namespace engine {

Box letterbox(Vec2 contentSize, Vec2 screenSize, ShapeRange shapes) {
    // Shapes are compared without dividing, so that the edges of the range give exact areas.
    const auto isWider = [](Vec2 shape, Vec2 than) { return shape.x * than.y > than.x * shape.y; };
    if (isWider(screenSize, shapes.widest)) {
        screenSize = shapes.widest;
    } else if (isWider(shapes.narrowest, screenSize)) {
        screenSize = shapes.narrowest;
    }
    // One side keeps the content's size and the other grows to the screen's shape: content of 400
    // by 300 on a 200 by 100 screen shows 600 by 300.
    const Vec2 visible{std::max(contentSize.x, contentSize.y * screenSize.x / screenSize.y),
                       std::max(contentSize.y, contentSize.x * screenSize.y / screenSize.x)};
    return Box::around(contentSize / 2, visible);
}

// The stage takes the scheduler and the scenes take the stage, so the members must stay declared
// in that order.
Engine::Engine(Fonts& fonts, base::Log& log, const Box& visibleArea)
    : stage_(scheduler_, fonts, visibleArea), scenes_(stage_, log) {}

void Engine::frame(Millis elapsed) {
    scheduler_.advance(elapsed);
    scenes_.sweep();
    scheduler_.sweep();
    stage_.sweep();
}

void Engine::touch(TouchPhase phase, Vec2 position) {
    if (phase == TouchPhase::began && !stage_.visibleArea().contains(position)) {
        // A finger on a bar beside the visible area touches nothing, not even the field being edited, to its end.
        stage_.cancelTouch();
    } else if (!scenes_.isChanging()) {
        // Only the start of a touch is tested against the visible area, so a drag may leave it.
        stage_.touch(phase, position);
    }
}

void Engine::wheel(Vec2 position, double distance) {
    if (!scenes_.isChanging()) {
        stage_.wheel(position, distance);
    }
}

bool Engine::key(const KeyEvent& event) {
    if (scenes_.isChanging()) {
        // The key is dropped but reported as handled.
        return true;
    }
    if (TextField* field = stage_.editedField()) {
        if (event.phase == KeyPhase::down) {
            fieldKey_ = event.key;
            field->press(event.key);
        }
        return true;
    }
    // The exchange forgets the key at the first event after editing, so a later press and release
    // of it reach the game.
    if (std::exchange(fieldKey_, std::nullopt) == event.key && event.phase == KeyPhase::up) {
        return true;
    }
    return scheduler_.dispatch(event);
}

void Engine::type(std::string_view text) {
    if (TextField* field = stage_.editedField(); field && !scenes_.isChanging()) {
        field->type(text);
    }
}

void Engine::systemEvent(SystemEvent event) {
    if (event == SystemEvent::suspend) {
        // Comes before the dispatch, so that listeners run with the touch already cancelled.
        stage_.cancelTouch();
    }
    scheduler_.dispatch(event);
}

}  // namespace engine
