// The wobble with which a chest or the backpack invites a touch.
#pragma once

#include <memory>
#include <vector>

#include "kit/fx.h"
#include "kit/vocabulary.h"

namespace kit {

/// Times are counted in frames.
struct ShakeSettings {
    /// The largest swing, in degrees.
    int shakeAngleAmount = 5;
    int waitTime = 60;
    /// A multiple of `shakeLength`.
    int shakeTime = 30;
    int shakeLength = 3;
    /// Every second swing plays one of them.
    std::vector<Fx> sounds{Fx::shake02, Fx::shake03};
};

/// The handle of a wobble. Dropping it changes nothing, and one that was never started ignores every call.
class Shake {
public:
    Shake() = default;
    Shake(GameUi& ui, Node& object, ShakeSettings settings);

    /// Ends it and sets the object level.
    void stop();
    void pause() const { frames_.pause(); }
    void resume() const { frames_.resume(); }

private:
    struct State;

    Ref<Node> object_;
    std::shared_ptr<State> state_;
    Task frames_;
};

/// Rests and swings by turns, until it is stopped or the object is removed.
inline Shake shakeObject(GameUi& ui, Node& object, ShakeSettings settings = {}) {
    return {ui, object, std::move(settings)};
}

}  // namespace kit
