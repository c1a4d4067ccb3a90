/*
 * Turns the outcome of an attack, a combo or an enemy strike into a row of sounds, scheduled on a
 * scope. Each function works out its delays up front and queues closures, which copy the raider,
 * step or series and refer to the sound player or UI, so those must outlive the scope. The attack
 * and combo rows take at most four tiles of a kind, first the tile sounds and then, from 500 ms
 * on, the arrivals.
 */
#include "screens/battle/sounds.h"

#include <algorithm>

#include "kit/game_ui.h"

namespace battle {
namespace {

using kit::TileSound;
using Kind = model::TileOutcome::Kind;

constexpr int mostSoundsOfAKind = 4;
constexpr int highestSoundStep = 9;
constexpr Millis spacing = 150ms;
constexpr Millis flightTime = 500ms;
constexpr Millis comboPopTime = 400ms;
constexpr Millis longComboPopTime = 500ms;

/// A little late, so that no two attacks sound quite alike.
void playLoosely(const Context& context, Millis delay, std::function<void()> play) {
    context.scope.after(delay + Millis(context.ui.random.between(1, 30)), std::move(play));
}

int soundCount(const model::GroupAttack& attack, Kind kind) {
    const auto tiles = std::ranges::count(attack.tiles, kind, &model::TileOutcome::kind);
    return std::min(static_cast<int>(tiles), mostSoundsOfAKind);
}

}  // namespace

void playAfter(kit::GameUi& ui, engine::Scope& scope, kit::Fx fx, Millis delay) {
    scope.after(delay, [&ui, fx] { ui.sound.play(fx); });
}

// The delay is `time` less the length of the sound: a 300 ms sound due to end at 1000 ms starts at
// 700. `time` should not be shorter than the sound, or the delay turns negative.
void playBeforeEnd(kit::GameUi& ui, engine::Scope& scope, kit::Fx fx, Millis time) {
    playAfter(ui, scope, fx, time - ui.sound.duration(fx));
}

void playAttackSounds(const Context& context, const model::GroupAttack& attack) {
    kit::Sound& sound = context.ui.sound;
    const std::optional<Raider> raider = model::raiderOf(attack.color);
    const int step = std::min(context.state.combo.comboStep(), highestSoundStep);
    TileSound series = raider ? TileSound::tileTouch : TileSound::tileTouchYellow;
    Millis time{};
    // `time` runs on into the misses, so they follow the hits. Two hits and a miss sound at about
    // 0, 150 and 300 ms, and arrive at about 500, 650 and 800.
    for (int hits = soundCount(attack, Kind::hit); hits > 0; --hits, time += spacing) {
        playLoosely(context, time, [&sound, series, step] { sound.attack(series, step); });
        playLoosely(context, time + flightTime,
                    [&sound, raider] { raider ? sound.attack(*raider) : sound.attack(kit::AttackSound::yellow); });
        // Just the first hit has the touch sound; those after it pop.
        series = TileSound::tilePop;
    }
    for (int misses = soundCount(attack, Kind::miss); misses > 0; --misses, time += spacing) {
        playLoosely(context, time, [&sound] { sound.attack(kit::AttackSound::tileMiss); });
        playLoosely(context, time + flightTime, [&sound] { sound.play(kit::Fx::touchMiss01); });
    }
}

void playComboSounds(const Context& context, const model::ComboRelease& release) {
    kit::Sound& sound = context.ui.sound;
    const int hits = std::min(static_cast<int>(release.hits.size()), mostSoundsOfAKind);
    const Millis popTime = hits == mostSoundsOfAKind ? longComboPopTime : comboPopTime;
    // Counts down from the last slot, spreading the pops evenly over popTime. Four hits pop at 0,
    // 125, 250 and 375 ms for slots 4 to 1, and their weapons follow from 500 ms at steps of 150.
    // Without hits the loop is skipped, and so is the division by `hits`.
    for (int slot = hits; slot >= 1; --slot) {
        const Raider raider = release.comboSlots[slot - 1];
        context.scope.after(popTime - popTime * slot / hits,
                            [&sound, slot] { sound.attack(TileSound::tilePop, slot); });
        playLoosely(context, flightTime + spacing * (hits - slot), [&sound, raider] { sound.attack(raider); });
    }
}

void playStrikeGrunts(const Context& context, const std::set<ColorCode>& struck) {
    if (struck.empty()) {
        return;
    }
    kit::GameUi& ui = context.ui;
    Millis time{};
    for (const Raider raider : ui.random.randomizeTable<Raider>({Raider::red, Raider::green, Raider::blue})) {
        // Yellow among the struck colours marks all three raiders.
        const bool marked = struck.contains(ColorCode::yellow) || struck.contains(model::colorCodeOf(raider));
        if (marked && context.state.battleStats.raiders[raider].isAlive) {
            context.scope.after(time, [&ui, raider] { ui.sound.takeDamage(raider); });
            // Advances for those who cry out and not for the fallen, so that these leave no gap.
            time += spacing;
        }
    }
}

}  // namespace battle
