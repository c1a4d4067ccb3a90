/*
 * Plays the game's effects, loops and music through the mixer's channels. Effects go out at once
 * or through timers in `scope_`, while music, walking and the hum use fixed channels whose volume
 * is set again before they start. `soundTimer_` holds the next step of the music and `humTimer_`
 * the coming hum, so that a later call can cancel what has not begun. Sound variants are found by
 * counting on from the first `Fx` of a series.
 */
#include "kit/sound.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "model/player_info.h"

namespace kit {
namespace {

using engine::Millis;
using engine::Task;

constexpr Millis musicChangeFade = 1000ms;
constexpr Millis musicGap = 100ms;
constexpr Millis musicStopFade = 300ms;
constexpr Millis walkingFadeInTime = 1500ms;
constexpr Millis walkingFadeOutTime = 500ms;
constexpr double humFadeShare = 0.75;
constexpr double rockSlideFadeShare = 0.2;
constexpr int lastTileStep = 9;

constexpr std::array musicChannels{Sound::music1, Sound::music2};

// The first sound of each series, in the order of the enum that picks it.
constexpr std::array musics{Fx::introMusic01, Fx::battleMusic01};
constexpr std::array tileSeries{Fx::touchPrimary1, Fx::touchYellow1, Fx::touchSecondary1};
constexpr std::array attackSeries{Fx::sword01, Fx::arrow01, Fx::spell01, Fx::stamina01, Fx::swing01};
// This table and `grunts` are both indexed by `model::Raider`, so they must keep its order.
constexpr std::array raiderAttacks{AttackSound::red, AttackSound::green, AttackSound::blue};
constexpr std::array grunts{Fx::gruntRed01, Fx::gruntGreen01, Fx::gruntBlue01};

template <typename Table, typename Enum>
auto pick(const Table& table, Enum key) {
    return table[static_cast<std::size_t>(key)];
}

// Relies on the sounds of a series standing next to each other in `Fx`; inserting or reordering
// enumerators there changes what plays.
Fx inSeries(Fx first, int offset) {
    return static_cast<Fx>(static_cast<int>(first) + offset);
}

std::chrono::milliseconds whole(Millis time) {
    return std::chrono::round<std::chrono::milliseconds>(time);
}

}  // namespace

Sound::Sound(platform::Mixer& mixer, engine::Scheduler& scheduler, base::Random& random, const base::Log& log)
    : mixer_(mixer), random_(random), log_(log), scope_(scheduler) {}

void Sound::initAudio(platform::SystemOs systemOs) {
    mixer_.setAmbientMixMode();
    mixer_.reserveChannels(walking);
    const bool usesAac = systemOs == platform::SystemOs::mac || systemOs == platform::SystemOs::iPhone;
    // Each sound is stored at the index of its enumerator, as AAC for Apple systems and as Ogg for
    // the others.
    for (std::size_t index = 0; index < fxCount; ++index) {
        fx_[index] = mixer_.load(fmt::format("audio/{}.{}", fileStem(static_cast<Fx>(index)), usesAac ? "aac" : "ogg"));
    }
}

void Sound::setVolume(const model::PlayerInfo& playerInfo) {
    // Both volumes are kept, since music, walking and the loops apply them again whenever they
    // start.
    soundFxVolume_ = playerInfo.soundFxVolume;
    musicVolume_ = playerInfo.musicVolume;
    // Channel by channel, so that the music is never at the effects' volume, even for a moment.
    for (int channel = 1; channel <= platform::Mixer::channelCount; ++channel) {
        mixer_.setVolume(channel, channel == music1 || channel == music2 ? musicVolume_ : soundFxVolume_);
    }
}

void Sound::suspendMusic() {
    log_.line("Mute Audio");
    for (const int channel : musicChannels) {
        mixer_.pause(channel);
    }
}

void Sound::resumeMusic() {
    log_.line("Unmute Audio");
    for (const int channel : musicChannels) {
        mixer_.resume(channel);
    }
}

void Sound::pauseMusicWhileSuspended() {
    scope_.onSystemEvent([this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend) {
            suspendMusic();
        } else {
            resumeMusic();
        }
    });
}

void Sound::play(Fx fx) {
    mixer_.play(sound(fx));
}

Task Sound::playAfter(Fx fx, Millis delay) {
    // Nothing is left to cancel in this case, so the task is empty.
    if (delay <= 0ms) {
        play(fx);
        return {};
    }
    return scope_.after(delay, [this, fx] { play(fx); });
}

Task Sound::playBeforeEnd(Fx fx, Millis time) {
    // A 400 ms sound that must end at 1000 ms starts at 600 ms. One longer than `time` gives a
    // negative delay, so it starts at once and ends late.
    return playAfter(fx, time - duration(fx));
}

Task Sound::playBeginning(Fx fx, double fraction) {
    const std::optional<int> channel = mixer_.play(sound(fx));
    // Without a channel nothing is playing, so there is nothing to stop later.
    return channel ? scope_.after(duration(fx) * fraction, [this, channel] { mixer_.stop(*channel); }) : Task();
}

void Sound::playMusic(Music music) {
    const Fx firstPart = pick(musics, music);
    // `fadeMusic` also cancels music still waiting to start, so the last call wins. The new piece
    // begins after 1000 + 100 = 1100 ms if something was playing, otherwise after 100 ms.
    const Millis wait = fadeMusic(musicChangeFade);
    soundTimer_ = scope_.after(wait + musicGap, [this, firstPart] { startMusic(firstPart, inSeries(firstPart, 1)); });
}

Millis Sound::stopMusic() {
    return fadeMusic(musicStopFade);
}

void Sound::attack(TileSound series, int step) {
    // The series is played backwards: step 0 picks its tenth sound, step 9 its first, and higher
    // steps stay on the first.
    play(inSeries(pick(tileSeries, series), lastTileStep - std::clamp(step, 0, lastTileStep)));
}

void Sound::attack(AttackSound kind) {
    // One of three variants, so each attack series needs three sounds in a row.
    play(inSeries(pick(attackSeries, kind), random_.between(0, 2)));
}

void Sound::attack(model::Raider raider) {
    attack(pick(raiderAttacks, raider));
}

void Sound::takeDamage(model::Raider raider) {
    play(pick(grunts, raider));
}

void Sound::startWalking(Fade fade) {
    mixer_.setVolume(walking, soundFxVolume_);
    playLoop(Fx::walkGravel, walking, fade == Fade::yes ? walkingFadeInTime : 0ms);
}

void Sound::stopWalking(Fade fade) {
    if (fade == Fade::yes) {
        mixer_.fadeOut(walking, whole(walkingFadeOutTime));
    } else {
        mixer_.stop(walking);
    }
}

void Sound::crank(Millis time) {
    // What the turning sound has to fill between start and stop.
    const Millis rest = time - duration(Fx::crankStart01) - duration(Fx::crankStop01);
    const Millis turn = duration(Fx::crank01);
    // Exactly half a turn is rounded down.
    const int loops = rest > 0ms && turn > 0ms ? static_cast<int>(std::ceil(rest / turn - 0.5)) : 0;

    play(Fx::crankStart01);
    // There is no room for a turn, so the stop sound follows the start sound instead of being
    // timed to the end.
    if (loops == 0) {
        playAfterAudio(Fx::crankStop01, Fx::crankStart01);
        return;
    }
    scope_.after(duration(Fx::crankStart01), [this, loops] { mixer_.play(sound(Fx::crank01), {.loops = loops}); });
    playBeforeEnd(Fx::crankStop01, time);
}

void Sound::rockSlide(Millis time) {
    mixer_.setVolume(soundLoop, soundFxVolume_);
    play(Fx::rockButtonDown);
    playBeforeEnd(Fx::rockButtonUp, time);
    // A fifth of both sounds together: 600 ms and 400 ms give 200 ms. An overlap is only logged;
    // the sounds play regardless.
    const Millis fades = (duration(Fx::rockButtonDown) + duration(Fx::rockButtonUp)) * rockSlideFadeShare;
    if (fades > time) {
        log_.line("Warning: Fade Times Overlap = {} > {}", base::numberText(fades.count()),
                  base::numberText(time.count()));
    }
}

void Sound::electricStart() {
    play(Fx::electricStart01);
    // A second start would otherwise leave the first timer running, and the hum would be started
    // twice.
    humTimer_.cancel();
    humTimer_ = scope_.after(duration(Fx::electricStart01), [this] {
        mixer_.setVolume(soundLoop, soundFxVolume_);
        playLoop(Fx::electric01, soundLoop);
    });
}

void Sound::electricEnd() {
    log_.line("timePortion = {}", base::numberText(humTimer_.timeLeft().count()));
    // Ending before the start sound is over must also keep the hum from coming on afterwards; a
    // hum already running is faded below.
    humTimer_.cancel();
    if (mixer_.isActive(soundLoop)) {
        mixer_.fadeOut(soundLoop, whole(duration(Fx::electricStop01) * humFadeShare));
    }
    play(Fx::electricStop01);
}

void Sound::inventorySlide() {
    // Calls made while the channel is busy are dropped, so a continuous drag does not stack
    // sounds. The hum uses the same channel and silences the slide too.
    if (!mixer_.isActive(soundLoop)) {
        mixer_.play(sound(Fx::rockButtonDown), {.channel = soundLoop});
    }
}

void Sound::playLoop(Fx fx, int channel, Millis fadeIn) {
    mixer_.play(sound(fx), {.channel = channel, .loops = platform::PlayOptions::endless, .fadeIn = whole(fadeIn)});
}

Millis Sound::fadeMusic(Millis time) {
    // Without this, a waiting piece or second part would start after the fade.
    soundTimer_.cancel();
    Millis wait = 0ms;
    for (const int channel : musicChannels) {
        if (mixer_.isActive(channel)) {
            mixer_.fadeOut(channel, whole(time));
            // Both channels fade at the same time, so the wait is one fade, not the sum; it stays
            // zero when neither is active.
            wait = time;
        }
    }
    return wait;
}

void Sound::startMusic(Fx firstPart, Fx secondPart) {
    for (const int channel : musicChannels) {
        mixer_.setVolume(channel, musicVolume_);
    }
    mixer_.play(sound(firstPart), {.channel = music1});
    // The first part plays once and the second then loops on the other channel. Keeping the timer
    // lets `fadeMusic` stop the second part from coming on.
    soundTimer_ = scope_.after(duration(firstPart), [this, secondPart] { playLoop(secondPart, music2); });
}

}  // namespace kit
