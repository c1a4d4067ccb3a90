// The engine as its host sees it: time and input go in, a draw list comes out.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene_manager.h"
#include "engine/scheduler.h"
#include "engine/stage.h"

namespace engine {

/// The shapes of screen that a layout is made for, each as a width and a height; by default, all of them.
struct ShapeRange {
    Vec2 widest{1, 0};
    Vec2 narrowest{0, 1};
};

/// What a screen of `screenSize` (any unit) shows when all of the content area is fitted into its middle. A screen
/// outside `shapes` shows what the nearest shape in them would, and leaves the rest of itself bare.
Box letterbox(Vec2 contentSize, Vec2 screenSize, ShapeRange shapes = {});

class Engine {
public:
    Engine(Fonts& fonts, base::Log& log, const Box& visibleArea);

    Scheduler& scheduler() { return scheduler_; }
    Stage& stage() { return stage_; }
    SceneManager& scenes() { return scenes_; }

    /// Runs one frame, and at its end frees what was removed.
    void frame(Millis elapsed = frameTime);

    /// In content coordinates. No input is delivered during a scene change, nor a touch that begins outside the
    /// visible area.
    void touch(TouchPhase phase, Vec2 position);
    void wheel(Vec2 position, double distance);
    /// Whether the game handled it.
    bool key(const KeyEvent& event);
    /// Typed UTF-8, for the field being edited.
    void type(std::string_view text);
    void systemEvent(SystemEvent event);

private:
    Scheduler scheduler_;
    Stage stage_;
    SceneManager scenes_;
    /// The key last pressed in a text field. If it ended the editing, its release is still the field's.
    std::optional<Key> fieldKey_;
};

}  // namespace engine
