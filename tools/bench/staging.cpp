/*
 * Drives a game frame by frame into chosen states and keeps it busy there. The constructor
 * prepares and saves a player; after that, opening a scene only starts a change, and settling runs
 * the frames that finish it. Waiting goes through one bounded loop that throws when its goal stays
 * out of reach. The battle methods work on whichever scene is current, so they may be called only
 * once the battle has been opened and the change to it has ended.
 */
#include "bench/staging.h"

#include <algorithm>
#include <stdexcept>

#include "model/catalogue/catalogues.h"
#include "model/player_setup.h"
#include "screens/backpack/grid_layout.h"
#include "screens/battle/battle_scene.h"

namespace bench {
namespace {

using engine::TouchPhase;
using model::DungeonKind;
namespace scenes = kit::scenes;

constexpr int backpackSize = 100;
constexpr engine::Vec2 middleOfGrid{192, 540};
// A tap and a swipe take turns, this many frames apart. Counting starts at 1, so the first swipe
// can come on frame 6, the first tap on frame 12, the next swipe on frame 18.
constexpr int framesPerMove = 6;
constexpr model::Cell swipeStart{2, 5};
constexpr model::Cell swipeEnd{7, 5};
constexpr int tilesOnFullBoard = 80;
constexpr int patienceInFrames = 3000;
/// Short of a full stamina, so that the menu counts down to it.
constexpr int staminaShortOfFull = 600;
// In the order of the enumerators and of `allShowcases`: names are looked up by position both
// ways, so a new showcase must take the same place in all three.
constexpr std::array<std::string_view, 5> showcaseNames{"title", "mainMenu", "mainMenuWithPopup", "busyBattle",
                                                        "fullBackpack"};

kit::Destination theBattle() {
    return {scenes::enterDungeon, {.dungeonLevelToLoad = StagedGame::arena}};
}

model::TileGroup largestGroup(const model::TileGrid& grid) {
    model::TileGroup largest;
    for (const model::Cell cell : model::allCells) {
        // Of groups equal in size the first one found stays, since `std::max` returns its first
        // argument on a tie.
        largest = std::max(largest, model::findTouchingGroup(grid, cell),
                           [](const auto& a, const auto& b) { return a.size() < b.size(); });
    }
    return largest;
}

/// Wounds still show, since the meters follow their targets slowly.
void keepEveryoneStanding(model::BattleStats& stats) {
    // Lifts the target to nine tenths of the maximum and never lowers it: with a maximum of 200, a
    // target of 50 becomes 180 and one of 190 stays.
    const auto heal = [](model::Meter& health) { health.target = std::max(health.target, 0.9 * health.max); };
    for (model::RaiderStats& raider : stats.raiders) {
        heal(raider.health);
    }
    for (model::MonsterStats& monster : stats.monsters) {
        heal(monster.health);
    }
}

}  // namespace

std::string_view nameOf(Showcase showcase) {
    return showcaseNames.at(static_cast<std::size_t>(showcase));
}

std::optional<Showcase> showcaseNamed(std::string_view name) {
    const auto found = std::ranges::find(showcaseNames, name);
    if (found == showcaseNames.end()) {
        return std::nullopt;
    }
    return allShowcases.at(static_cast<std::size_t>(found - showcaseNames.begin()));
}

StagedGame::StagedGame(bool audible, host::PixelSize size) : driver_({.game = {.size = size}, .audible = audible}) {
    kit::GameUi& ui = app().ui();
    ui.playerInfo = model::buildNewPlayer({.name = "Benchers", .systemOs = ui.systemOs, .now = ui.now()}, ui.catalogues,
                                          ui.tuning, ui.log);
    for (const model::Tutorial flag : model::allOf<model::Tutorial>) {
        ui.playerInfo.tutorials.markDone(flag);
    }
    // The base slots count towards the hundred: a base of 30 would leave 70 to add.
    ui.playerInfo.inventorySlotsAdditional = backpackSize - ui.playerInfo.inventorySlotsBase;
    model::equipStartingArmor(ui.playerInfo, backpackSize, ui.catalogues, ui.tuning);
    model::recalculatePlayerStats(ui.playerInfo, ui.tuning);
    stockBackpack(1);
    chooseMonsters({"goblin", "minotaur", "snakeEye"});
    // Saved only now, so that the record holds the finished lessons, the backpack and the monsters
    // set above.
    ui.savePlayerInfo();
    ui.sound.initAudio(ui.systemOs);
    ui.sound.setVolume(ui.playerInfo);
}

std::vector<kit::Destination> StagedGame::allScenes() {
    std::vector<model::LootContainer> loot(6, model::LootBag{.quality = 5});
    loot.emplace_back(model::Chest{});
    return {{scenes::titleScreen},
            {scenes::mainMenu},
            {scenes::raidingPartyA},
            {scenes::settingsMenuA},
            {scenes::socialA},
            {scenes::storeA},
            {scenes::itemStore},
            {scenes::dungeonMenuA},
            {scenes::dungeonMenuB},
            theBattle(),
            {scenes::lootDropA, {.levelId = StagedGame::arena, .loot = std::move(loot)}},
            {scenes::backpack, {.fromMainMenu = true}}};
}

void StagedGame::open(const kit::Destination& destination) {
    app().ui().gotoScene(destination, app().ui().change(kit::Change::forward));
}

void StagedGame::settle() {
    // Runs no frame at all if no change is under way.
    runUntil(
        "the scene change ends", [this] { return !app().engine().scenes().isChanging(); }, [this] { frame(); });
}

void StagedGame::run(std::chrono::milliseconds time) {
    // Time is that of the driver's clock. Frames are run whole, so the last one may pass the end.
    for (const auto end = driver_.clock().sinceStart() + time; driver_.clock().sinceStart() < end;) {
        frame();
    }
}

void StagedGame::stockBackpack(int firstGearLevel) {
    kit::GameUi& ui = app().ui();
    const auto& categories = model::allOf<model::GearCategory>;
    std::vector<model::InventoryItem>& items = ui.playerInfo.inventory.items;
    items.clear();
    for (int index = 0; index < backpackSize; ++index) {
        // One item of each category per level, then the next level: with 8 categories, items 0 to
        // 7 would have the first level, 8 to 15 the one after it, and 96 to 99 the thirteenth.
        const int gearLevel = firstGearLevel + index / std::ssize(categories);
        items.push_back(
            ui.catalogues.gear.getInventoryItem(gearLevel, categories[index % categories.size()], ui.tuning));
    }
}

void StagedGame::openFullBackpack() {
    open({scenes::backpack, {.fromMainMenu = true}});
    settle();
    scrollBackpack();
    // Tapped after the scroll, so the selection falls on what the scroll brought to the middle.
    driver_.tap(middleOfGrid);
    run(1s);
}

void StagedGame::scrollBackpack() {
    app().engine().wheel(middleOfGrid, 3 * backpack::grid::pitch.y);
    run(500ms);
}

void StagedGame::chooseMonsters(std::vector<std::string> specs) {
    model::DungeonLevel& level = *model::findLevel(app().ui().playerInfo, StagedGame::arena);
    level.monsters = {model::MonsterWave{std::move(specs)}};
    // The record stays one that the game could have written, so that loading it puts nothing right.
    level.battles = model::countBattles(level.monsters);
}

void StagedGame::openBattle() {
    open(theBattle());
    settle();
    // Plain frames, not fought ones: no touch is sent while the board is still paused.
    runUntil(
        "the board runs", [this] { return !battle().isBoardPaused(); }, [this] { frame(); });
}

void StagedGame::fightOneFrame() {
    model::BattleState& state = battle().state();
    const battle::BoardGeometry& geometry = battle().geometry();
    // Before the frame rather than after it, so that health lost in the last frame is made good
    // before the game goes on.
    keepEveryoneStanding(state.battleStats);
    if (const int beat = ++framesFought_ % (2 * framesPerMove); beat == 0) {
        if (const model::TileGroup group = largestGroup(state.tileGrid); !group.empty()) {
            // One cell is enough to tap, as the group is whatever touches it. With no group on the
            // board this beat passes without a touch.
            driver_.tap(geometry.centreOf(group.front()));
        }
    } else if (beat == framesPerMove && tilesOnBoard() <= tilesOnFullBoard) {
        // The whole swipe is sent between two frames. It is left out above 80 tiles, but still
        // made at exactly 80, the count that `openBusyBattle` waits for.
        app().engine().touch(TouchPhase::began, geometry.centreOf(swipeStart));
        app().engine().touch(TouchPhase::moved, geometry.centreOf(swipeEnd));
        app().engine().touch(TouchPhase::ended, geometry.centreOf(swipeEnd));
    }
    frame();
}

void StagedGame::openBusyBattle() {
    openBattle();
    // Both must hold in the same frame. The fight itself brings them about, and the 3,000 frames
    // allowed leave room for at most 250 taps.
    runUntil(
        "the board is full and a combo runs",
        [this] { return tilesOnBoard() >= tilesOnFullBoard && battle().state().combo.comboStep() >= 2; },
        [this] { fightOneFrame(); });
}

bool StagedGame::isBoardPaused() {
    return battle().isBoardPaused();
}

int StagedGame::tilesOnBoard() {
    const model::TileGrid& grid = battle().state().tileGrid;
    return std::ranges::count_if(model::allCells, [&](model::Cell cell) { return !grid[cell].isEmpty(); });
}

void StagedGame::openTitle() {
    open({scenes::titleScreen});
    settle();
    run(1s);
}

void StagedGame::openMainMenu(bool withPopup) {
    // Must come before the scene is opened, because opening builds it from the player as it is
    // then.
    prepareMainMenu(withPopup);
    open({scenes::mainMenu});
    settle();
    run(2s);
}

void StagedGame::prepareMainMenu(bool withPopup) {
    model::PlayerInfo& player = app().ui().playerInfo;
    player.stamina = player.staminaMax - staminaShortOfFull;
    if (withPopup) {
        // Progress is only ever raised to the level needed, never taken back. Marking the lesson
        // pending undoes what the constructor did for it, and a later call without the popup does
        // not mark it done again.
        player.highestNormalDungeonCompleted =
            std::max(player.highestNormalDungeonCompleted, app().ui().tuning.levelVars.rateUsShows);
        player.tutorials.markPending(model::Tutorial::rateUsRequested);
    }
}

void StagedGame::show(Showcase showcase) {
    switch (showcase) {
        case Showcase::title:
            return openTitle();
        case Showcase::mainMenu:
            return openMainMenu(false);
        case Showcase::mainMenuWithPopup:
            return openMainMenu(true);
        case Showcase::busyBattle:
            return openBusyBattle();
        case Showcase::fullBackpack:
            return openFullBackpack();
    }
}

void StagedGame::playOneFrame(Showcase showcase) {
    if (showcase == Showcase::busyBattle) {
        fightOneFrame();
    } else {
        frame();
    }
}

void StagedGame::frame() {
    driver_.frame();
    // An empty `std::function` throws when called, so the hook is optional. Frames run straight on
    // the driver do not reach it.
    if (afterFrame) {
        afterFrame();
    }
}

void StagedGame::runUntil(std::string_view goal, const std::function<bool()>& isReached,
                          const std::function<void()>& step) {
    // The goal is tested before each step and once more after the last: it may be reached by the
    // 3,000th step, and only then does the wait give up. A step should run one frame, or the limit
    // no longer counts frames.
    for (int frames = 0; !isReached(); ++frames) {
        if (frames == patienceInFrames) {
            throw std::runtime_error(fmt::format("in {} it never happens that {}", driver_.scene(), goal));
        }
        step();
    }
}

battle::BattleScene& StagedGame::battle() {
    // Looked up anew at each call, since the current scene changes. Casting to a reference throws
    // if that scene is not a battle.
    return dynamic_cast<battle::BattleScene&>(*app().engine().scenes().current());
}

}  // namespace bench
