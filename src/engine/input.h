// Events from the finger, the keyboard and the operating system.
#pragma once

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

/// Points are in content coordinates.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;
    /// Where the finger came down.
    Vec2 start;

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

enum class Key { back, enter, backspace };
enum class KeyPhase { down, up };

struct KeyEvent {
    Key key = Key::back;
    KeyPhase phase = KeyPhase::down;
};

enum class SystemEvent { suspend, resume };

}  // namespace engine
