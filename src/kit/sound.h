// The game's audio: every sound, the two volumes, the music, and whatever is timed, looped or composed.
#pragma once

#include <array>

#include "engine/scope.h"
#include "kit/fx.h"
#include "model/common.h"
#include "platform/mixer.h"
#include "platform/system_os.h"

namespace base {
class Log;
class Random;
}  // namespace base

namespace model {
struct PlayerInfo;
}

namespace kit {

enum class Music { introMusic, battleMusic };

/// The three series of ten tile sounds. `tilePop` serves combo pops too.
enum class TileSound { tileTouch, tileTouchYellow, tilePop };

/// Each is one of three sounds, at random.
enum class AttackSound { red, green, blue, yellow, tileMiss };

enum class Fade { no, yes };

/// Delayed sounds outlive the scene that asked for them; cancel the returned task to call one off.
class Sound {
public:
    static constexpr int music1 = 1;
    static constexpr int music2 = 2;
    static constexpr int soundLoop = 3;
    static constexpr int walking = 4;

    Sound(platform::Mixer& mixer, engine::Scheduler& scheduler, base::Random& random, const base::Log& log);

    /// Reserves the four channels and loads every sound. Until then nothing plays.
    void initAudio(platform::SystemOs systemOs);
    void setVolume(const model::PlayerInfo& playerInfo);
    void suspendMusic();
    void resumeMusic();
    /// From now on does both as the app is suspended and resumed.
    void pauseMusicWhileSuspended();

    engine::Millis duration(Fx fx) const { return sound(fx).duration; }

    void play(Fx fx);
    engine::Task playAfter(Fx fx, engine::Millis delay);
    /// Starts so that it ends `time` from now, or at once if it is longer.
    engine::Task playBeforeEnd(Fx fx, engine::Millis time);
    engine::Task playAfterAudio(Fx fx, Fx other) { return playAfter(fx, duration(other)); }
    /// Plays only the first `fraction` of the sound; the task is the one that stops it.
    engine::Task playBeginning(Fx fx, double fraction);

    /// Fades out what plays, then plays the first part once and the second without end.
    void playMusic(Music music);
    /// Returns the time of the fade, zero if no music played.
    engine::Millis stopMusic();

    /// `step` runs from 0, the last sound of the series, to 9, its first.
    void attack(TileSound series, int step);
    void attack(AttackSound kind);
    void attack(model::Raider raider);
    void takeDamage(model::Raider raider);

    void startWalking(Fade fade);
    void stopWalking(Fade fade);

    /// Both are fitted to a movement that takes `time`.
    void crank(engine::Millis time);
    void rockSlide(engine::Millis time);

    void electricStart();
    void electricEnd();
    /// Silent while the last slide still sounds.
    void inventorySlide();

private:
    const platform::Sound& sound(Fx fx) const { return fx_[static_cast<std::size_t>(fx)]; }
    void playLoop(Fx fx, int channel, engine::Millis fadeIn = {});
    engine::Millis fadeMusic(engine::Millis time);
    void startMusic(Fx firstPart, Fx secondPart);

    platform::Mixer& mixer_;
    base::Random& random_;
    const base::Log& log_;
    std::array<platform::Sound, fxCount> fx_{};
    double soundFxVolume_ = 1;
    double musicVolume_ = 1;
    engine::Scope scope_;
    /// The start of a music or of its second part, whichever is next.
    engine::Task soundTimer_;
    engine::Task humTimer_;
};

}  // namespace kit
