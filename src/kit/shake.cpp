/*
 * Rocks an object to and fro in bursts, driven by a frame callback that counts a rest, then the
 * frames between swings.
 */
#include "kit/shake.h"

#include "kit/game_ui.h"

namespace kit {

// With the defaults it rests for 61 frames, then swings on every fourth; the tenth swing finds
// `counterShakeTime` at 30, levels the object and starts the next rest.
struct Shake::State {
    void frame() {
        if (counterWait <= settings.waitTime) {
            ++counterWait;
        } else if (counterShake == settings.shakeLength) {
            swing();
        } else {
            ++counterShake;
            ++counterShakeTime;
        }
    }

    void swing() {
        counterShake = 0;
        const bool isLast = counterShakeTime > settings.shakeTime - settings.shakeLength;
        // The sign opposes the present tilt, so swings alternate sides.
        const int angle = ui.random.between(1, settings.shakeAngleAmount) * (object.rotation >= 0 ? -1 : 1);
        swinging = object.scope().transition(
            object,
            {.rotation = isLast ? 0 : angle, .time = settings.shakeLength * 33ms, .easing = engine::Ease::outCubic});

        if (!settings.sounds.empty() && ++soundCounter % 2 == 0) {
            ui.sound.play(settings.sounds[ui.random.between(0, std::ssize(settings.sounds) - 1)]);
        }
        if (counterShakeTime >= settings.shakeTime) {
            counterShakeTime = 0;
            counterWait = 0;
        }
    }

    GameUi& ui;
    Node& object;
    ShakeSettings settings;
    Task swinging;
    int counterWait = 0;
    int counterShake = 0;
    int counterShakeTime = 0;
    int soundCounter = 0;
};

Shake::Shake(GameUi& ui, Node& object, ShakeSettings settings)
    : object_(object),
      state_(std::make_shared<State>(ui, object, std::move(settings))),
      frames_(object.scope().onFrame([state = state_] { state->frame(); })) {}

void Shake::stop() {
    if (frames_.isPending()) {
        frames_.cancel();
        // A swing still under way would turn the object away from level again.
        state_->swinging.cancel();
        object_->rotation = 0;
    }
}

}  // namespace kit
