/*
 * Runs the game in a loop: look at the screen, note progress, stop or give up if it is time, and
 * otherwise make one move. The scene's name decides who makes the move, and plan_ carries what one
 * scene has taught to the next. Each battle's result goes into the plan, the logbook and the two
 * measures by which the bot judges itself stuck. A step that finds no move is followed by a
 * moment's watching before the next look.
 */
#include "bot/campaign/campaign.h"

#include <fmt/core.h>

#include "bot/campaign/dungeon_choice.h"
#include "bot/campaign/level_choice.h"
#include "bot/campaign/simple_screens.h"
#include "drive/driver.h"
#include "kit/scene_params.h"

namespace bot {
namespace {

namespace scenes = kit::scenes;

/// After this many defeats in one level the bot goes for gear before it tries again.
constexpr int defeatsBeforeReplay = 3;
constexpr int wearinessOfDefeat = 3;

constexpr Time patience = 30min;
constexpr int mostBattlesWithoutProgress = 60;

}  // namespace

// The player record is held by reference and changes as the game goes on, so the driver must
// outlive the campaign.
Campaign::Campaign(drive::Driver& driver, CampaignOptions options)
    : options_(std::move(options)),
      hands_(driver, options_.pace, options_.seed),
      record_(driver.app().ui().playerInfo) {}

std::optional<std::string> Campaign::play() {
    for (;;) {
        const Screen screen = hands_.look();
        // Comes before the check for the last dungeon, so that onDungeonClear is called for that
        // one too.
        noteProgress(screen);
        // Until the dungeon menu has been seen, dungeonsClear_ is empty, and an empty optional is
        // less than any number, so the run goes on.
        if (dungeonsClear_ >= options_.untilDungeon) {
            return std::nullopt;
        }
        if (const std::optional<std::string> reason = reasonToGiveUp()) {
            const model::LevelId& last = record_.lastDungeonEntered;
            return fmt::format("stuck after {} level {}.{} at gear level {}: {}; on {}", model::nameOf(last.type),
                               last.dungeon, last.level, record_.gearLevel, *reason, screen.describe());
        }
        if (!step(screen)) {
            hands_.watch();
        }
    }
}

bool Campaign::step(const Screen& screen) {
    // Battles come before the test for targets, because they must be stepped even while nothing on
    // the screen can be touched.
    if (screen.scene == scenes::enterDungeon.name) {
        return playBattle(screen);
    }
    hasSeenResult_ = false;
    if (screen.targets.empty()) {
        return false;
    }
    if (screen.scene == scenes::titleScreen.name) {
        return playTitle(hands_, screen);
    }
    if (screen.scene == scenes::mainMenu.name) {
        return playMainMenu(hands_, screen, plan_);
    }
    if (screen.scene == scenes::dungeonMenuA.name) {
        return playDungeonChoice(hands_, screen, plan_);
    }
    if (screen.scene == scenes::dungeonMenuB.name) {
        return playLevelChoice(hands_, screen, plan_);
    }
    if (screen.scene == scenes::lootDropA.name) {
        return playLootDrop(hands_, screen, plan_);
    }
    if (screen.scene == scenes::backpack.name) {
        return backpack_.step(screen, plan_);
    }
    return leave(hands_, screen);
}

bool Campaign::playBattle(const Screen& screen) {
    // The result stays on the screen until its button is tapped. Without this flag it would be
    // read again at the next look, and one battle would count several times.
    if (hasSeenResult_) {
        return hands_.tapIf(screen.button("OK")) || hands_.tapIf(screen.button("Battle Lost"));
    }
    if (const std::optional<BattleResult> result = battle_.step(screen)) {
        hasSeenResult_ = true;
        learnFrom(*result);

        const model::LevelId& level = record_.lastDungeonEntered;
        logbook_.note(level, record_.gearLevel, *result, hands_.timeAway());
        lastResultTime_ = hands_.timePlayed();
        const bool isProgress = result->won && level.type != model::DungeonKind::special;
        battlesSinceProgress_ = isProgress ? 0 : battlesSinceProgress_ + 1;
    }
    return true;
}

void Campaign::learnFrom(const BattleResult& result) {
    if (!plan_.specialLevel.empty()) {
        // The exchange clears the name while using it as the key, so the next battle counts as a
        // normal one unless a special level is chosen again. The defeats in the normal level are
        // left as they are.
        plan_.weariness[std::exchange(plan_.specialLevel, {})] += result.won ? 1 : wearinessOfDefeat;
        plan_.needsGear = false;
        return;
    }
    plan_.defeats = result.won ? 0 : plan_.defeats + 1;
    // Defeats 3, 6 and 9 each send the bot for gear. A win sets the count to 0, which also divides
    // by 3, hence the separate test for a defeat.
    plan_.needsGear = !result.won && plan_.defeats % defeatsBeforeReplay == 0;
}

void Campaign::noteProgress(const Screen& screen) {
    const int clear = record_.highestNormalDungeonCompleted;
    if (screen.scene != scenes::dungeonMenuA.name || dungeonsClear_ == clear) {
        return;
    }
    // The first reading only sets the starting point: dungeons that were clear before the run are
    // not reported.
    if (dungeonsClear_ && options_.onDungeonClear) {
        options_.onDungeonClear(record_);
    }
    dungeonsClear_ = clear;
}

std::optional<std::string> Campaign::reasonToGiveUp() const {
    // lastResultTime_ starts at zero, so before the first result the patience runs from the start
    // of play.
    if (hands_.timePlayed() - lastResultTime_ > patience) {
        return "no battle has ended for half an hour";
    }
    if (battlesSinceProgress_ >= mostBattlesWithoutProgress) {
        return fmt::format("{} battles without a new level won", battlesSinceProgress_);
    }
    return std::nullopt;
}

}  // namespace bot
