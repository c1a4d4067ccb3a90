/*
 * Leads the party through the level's entries, which are monster waves and chests, and reports the
 * win with the loot. A wave goes from waiting to fighting when its delay has run out, and
 * finishWave() returns it to waiting and schedules the next entry. After the last entry the phase
 * is cleared, and updateWaves() turns that into won. updateWaves() has to be called repeatedly, as
 * it is what notices deaths and the win. Slots and the wave index count from 1.
 */
#include "screens/battle/wave_manager.h"

#include <cmath>
#include <limits>

#include "kit/game_ui.h"
#include "model/battle/targeting.h"
#include "model/catalogue/catalogues.h"
#include "model/catalogue/loot_rolls.h"

namespace battle {
namespace {

/// From a monster's death: it stays until the hits that killed it have arrived.
constexpr Millis fadeOutDelay = 800ms;
constexpr Millis monsterDieLootAquireIntermission = 1000ms;
constexpr Millis lootAquirePauseTime = 1000ms;
constexpr Millis lootAquireOffsetTime = 200ms;
// 1300 ms. The last monster fades from 800 to 1100 ms after its death, so it is gone before the
// wave is cleared.
constexpr Millis gapWithoutLoot = TargetView::disappearTime + monsterDieLootAquireIntermission;
constexpr Millis gapWithLoot = monsterDieLootAquireIntermission + WaveView::lootFallTime + lootAquirePauseTime;
/// Early enough for the board to come back just as the health bars have faded in.
constexpr Millis unpauseDelay = TargetView::appearTime + 250ms - BoardCover::revealTime;

}  // namespace

WaveManager::WaveManager(const Context& context, const Views& views, BattlePause& pause, Lessons& lessons,
                         WinAction onWin)
    : context_(context), views_(views), pause_(pause), lessons_(lessons), onWin_(std::move(onWin)) {}

// The bags are planned for the whole level before the first wave draws on the plan. finishWave()
// then serves as the start: with no deaths to settle, it holds the battle and lets the first entry
// come after the gap without loot.
void WaveManager::runMonsterWaves() {
    lootBagPlan_ = model::planLootBags(context_.state, monsterSource());
    finishWave();
}

void WaveManager::updateWaves() {
    const model::BattleState& state = context_.state;
    // A party that falls together with the last monster has to be revived before it can go on.
    if (phase_ == Phase::fighting && !pause_.isHeld(Hold::partyDown)) {
        for (int slot = 1; slot <= std::ssize(state.waveMonsters); ++slot) {
            // The insertion succeeds once per slot, so a death is handled a single time however
            // often this runs.
            if (state.monsterIn(slot) && !state.battleStats.isMonsterAlive(slot) && deathHandled_.insert(slot).second) {
                handleDeath(slot);
            }
        }
        if (state.battleStats.isWaveDead()) {
            finishWave();
        }
    } else if (phase_ == Phase::cleared && !pause_.isHeld(Hold::lessonOpen)) {
        // Set before the callback, so that a further update cannot report the win again with loot
        // that has been moved away.
        phase_ = Phase::won;
        onWin_(std::move(levelLoot_));
    }
}

void WaveManager::handleDeath(int slot) {
    context_.scope.after(fadeOutDelay, [this, slot] { views_.wave->fadeOutMonster(slot); });
    const model::MonsterRecord& monster = *context_.state.monsterIn(slot);
    if (monster.hasLootBag) {
        if (const std::optional<model::LootBag> bag = model::getLootBag(monster.lootQuality)) {
            // The loot counts from the moment of death; the falling bag and the counter only show
            // it later.
            levelLoot_.emplace_back(*bag);
        }
        context_.scope.after(monsterDieLootAquireIntermission, [this, slot] { views_.wave->dropLootBag(slot); });
    }
}

void WaveManager::finishWave() {
    phase_ = Phase::waiting;
    pause_.pauseBattle(Hold::betweenWaves);
    int bags = 0;
    // Empties the set for the next wave while going through the old one.
    for (const int slot : std::exchange(deathHandled_, {})) {
        if (context_.state.monsterIn(slot)->hasLootBag) {
            context_.scope.after(
                WaveView::lootFallTime + lootAquirePauseTime + lootAquireOffsetTime * bags++, [this, slot] {
                    views_.wave->collectLootBag(slot, views_.hud->counterPosition(Hud::Loot::lootBag),
                                                [this] { views_.hud->bumpLootCounter(Hud::Loot::lootBag); });
                });
        }
    }
    context_.scope.after(bags > 0 ? gapWithLoot : gapWithoutLoot, [this] { startNextEntry(); });
}

void WaveManager::startNextEntry() {
    model::BattleState& state = context_.state;
    views_.wave->clear();
    state.waveMonsters.clear();
    const std::vector<model::Wave>& entries = state.currentLevel().monsters;
    // The index moves on before it is used, so it is one past the list once the entries have run
    // out.
    if (++state.waveIndex > std::ssize(entries)) {
        phase_ = Phase::cleared;
        return;
    }

    views_.corridor->setWalking(true);
    context_.scope.after(TargetView::appearTime, [this] { views_.corridor->setWalking(false); });
    const model::Wave& entry = entries[state.waveIndex - 1];
    if (const auto* wave = std::get_if<model::MonsterWave>(&entry)) {
        startWave(*wave);
    } else {
        startChest(std::get<model::ChestWave>(entry));
    }
}

void WaveManager::startWave(const model::MonsterWave& wave) {
    // Fills the state with the wave's monsters, which the view needs before it can show them.
    model::enterWave(context_.state, wave, lootBagPlan_, monsterSource());
    views_.wave->showMonsters([this](Vec2 point) { tapMonster(point); });
    lessons_.showWaveTutorial();
    context_.scope.after(unpauseDelay, [this] {
        // Until now updateWaves() leaves the wave alone, so neither fighting nor the clock starts
        // while the monsters are still approaching.
        phase_ = Phase::fighting;
        pause_.resumeBattle(Hold::betweenWaves);
    });
}

void WaveManager::startChest(const model::ChestWave& entry) {
    const model::Chest chest = model::getChest(entry.quality, entry.locked);
    levelLoot_.emplace_back(chest);
    // A chest has no fight: the phase stays waiting and the battle stays held. The callback leads
    // directly to the next entry, without a gap of its own.
    views_.wave->showChest(chest, views_.hud->counterPosition(Hud::Loot::chest), [this] {
        views_.hud->bumpLootCounter(Hud::Loot::chest);
        startNextEntry();
    });
}

void WaveManager::tapMonster(Vec2 point) {
    int nearest = 0;
    double nearestDistance = std::numeric_limits<double>::max();
    for (int slot = 1; slot <= std::ssize(context_.state.waveMonsters); ++slot) {
        if (context_.state.battleStats.isMonsterAlive(slot)) {
            // Compares just the horizontal distance, so a tap above or below a monster counts too.
            // With monsters at -100, 0 and 100, a tap at 60 picks slot 3, which is 40 away. On a
            // tie the lower slot wins.
            if (const double distance = std::abs(views_.wave->monster(slot)->x - point.x); distance < nearestDistance) {
                nearest = slot;
                nearestDistance = distance;
            }
        }
    }
    // `nearest` stays 0 when no monster is alive, and taps are ignored while the clock is paused.
    if (nearest != 0 && !pause_.isClockPaused()) {
        model::chooseTarget(context_.state, nearest);
        views_.wave->monster(nearest)->pulse();
        views_.wave->showReticle(nearest);
    }
}

model::MonsterSource WaveManager::monsterSource() const {
    return [this](const std::string& spec) {
        // Reads the battle's colour when a monster is asked for, not when the source is made. The
        // source refers to this manager and must not outlive it.
        return context_.ui.catalogues.monsters.getMonster(spec, context_.state.battleColor);
    };
}

}  // namespace battle
