#include "monkey/monkey.h"

#include <fmt/core.h>

#include <algorithm>

#include "kit/screen.h"
#include "model/battle/attack.h"
#include "model/record_check.h"
#include "model/save/save_file.h"
#include "model/save/save_format.h"
#include "screens/battle/battle_scene.h"

namespace monkey {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

/// The line that the game logs as it saves, before it writes.
constexpr std::string_view savingLine = "--------<Saveing>-----------";

/// Where the live objects and timers are counted: a screen with nothing on it.
constexpr engine::SceneKey<kit::NoParams> bareScreen{"monkey.bareScreen"};

struct BareScreen : kit::Screen {
    using Screen::Screen;
    void didShow() override { ui.removePreviousScene(); }
};

/// The screens that a round of screens may end on. They are the game's resting places, with no step under way.
constexpr std::array restingScenes{kit::scenes::mainMenu.name,     kit::scenes::dungeonMenuA.name,
                                   kit::scenes::dungeonMenuB.name, kit::scenes::settingsMenuA.name,
                                   kit::scenes::socialA.name,      kit::scenes::raidingPartyA.name};

/// An upward swipe at least this long, from every target, before a screen that shows no change counts as hung.
constexpr double swipeThatCounts = 150;

/// Names that a player could type, the awkward ones included.
constexpr std::array names{"Raiders",
                           "",
                           " ",
                           "A",
                           "The Very Long Name Of A Party That Does Not Fit",
                           "\xc3\x86s\xc3\xbe \xc3\xb1o\xc3\xb1o \xf0\x9f\x97\xa1",
                           "{\"gold\": 1e99}",
                           "%s%n%d",
                           "\xff\xfe broken",
                           "tab\there"};

std::string boxKey(const engine::Box& box) {
    return fmt::format("{:.0f},{:.0f},{:.0f},{:.0f}", box.left, box.top, box.right, box.bottom);
}

/// Counters, clocks and meters change by themselves, and say nothing of whether a screen heeds its player.
std::string withoutDigits(std::string_view text) {
    std::string kept;
    std::ranges::copy_if(text, std::back_inserter(kept), [](char c) { return c < '0' || c > '9'; });
    return kept;
}

}  // namespace

Monkey::Monkey(MonkeyOptions options)
    : options_(std::move(options)), hand_(options_.driver.seed ^ 0x6d6f6e6b6579ULL), epoch_(options_.driver.epoch) {
    saveDirectory_ = options_.driver.game.saveDirectory;
    if (saveDirectory_.empty()) {
        saveDirectory_ = temporarySaves_.emplace().path();
    }
}

Monkey::~Monkey() = default;

MonkeyReport Monkey::run() {
    try {
        startGame(0s);
        while (report_.actions < options_.actions && !report_.fault) {
            ++report_.actions;
            ++report_.actionsOn[driver_->scene()];
            act();
            checkSave();
            checkScreen();
            endRoundIfDue();
        }
    } catch (const std::exception& error) {
        fail(fmt::format("the game threw: {}", error.what()));
    }
    report_.timePlayed = playedBefore_ + (driver_ ? driver_->clock().sinceStart() : 0ms);
    return report_;
}

void Monkey::startGame(seconds away) {
    drive::DriverOptions options = options_.driver;
    options.game.saveDirectory = saveDirectory_;
    options.seed = options_.driver.seed + static_cast<std::uint64_t>(report_.restarts);
    options.epoch = epoch_ + away.count();
    options.keepsHistory = false;
    options.logListener = [this](std::string_view line) {
        if (line != savingLine || !driver_) {
            return;
        }
        savedSinceCheck_ = true;
        ++report_.savesChecked;
        if (auto broken = model::findBrokenInvariant(driver_->app().ui().playerInfo)) {
            fail("saving a broken record: " + *broken);
        }
    };
    driver_ = std::make_unique<drive::Driver>(options);
    kit::registerScene<BareScreen>(driver_->app().ui(), bareScreen);
    driver_->app().start();
    lastSight_ = {};
    lastChange_ = driver_->clock().sinceStart();
    touchedSinceChange_.clear();
    swipedSinceChange_.clear();
}

void Monkey::restart(seconds away) {
    ++report_.restarts;
    epoch_ = driver_->clock().now();
    playedBefore_ += driver_->clock().sinceStart();
    driver_.reset();
    startGame(away);
}

void Monkey::act() {
    const int roll = hand_.between(0, 9'999);
    if (roll < 4'500) {
        tapTarget();
    } else if (roll < 6'000) {
        tap(anywhere());
    } else if (roll < 6'800) {
        const engine::Vec2 point = hand_.between(0, 1) == 0     ? anywhere()
                                   : driver_->targets().empty() ? anywhere()
                                                                : driver_->targets().front().centre();
        tap(point);
        driver_->wait(milliseconds(hand_.between(30, 250)));
        tap(point);
    } else if (roll < 8'300) {
        // Mostly upwards, as a player calls the next row, and half of them from something that takes touches.
        const std::vector<engine::Box> targets = driver_->targets();
        const bool fromTarget = !targets.empty() && hand_.between(0, 1) == 0;
        const engine::Box* box =
            fromTarget ? &targets[hand_.between(0, static_cast<int>(targets.size()) - 1)] : nullptr;
        const engine::Vec2 from = box ? somewhereIn(*box) : anywhere();
        const bool upwards = hand_.between(0, 2) != 0;
        const double rise = hand_.between(20, 300);
        if (box && upwards && rise >= swipeThatCounts) {
            swipedSinceChange_.insert(boxKey(*box));
        }
        driver_->drag(from, upwards ? from - engine::Vec2{0, rise} : anywhere(), milliseconds(hand_.between(20, 700)));
    } else if (roll < 8'900) {
        driver_->key(engine::Key::back);
    } else if (roll < 9'100) {
        typeName();
    } else if (roll < 9'500) {
        pause(milliseconds(hand_.between(2'000, 12'000)));
    } else if (roll < 9'960) {
        // Seconds, hours or days; now and then years, as when a phone's clock is set by hand.
        const int size = hand_.between(0, 19);
        const std::int64_t shift = size < 12   ? hand_.between(1, 900)
                                   : size < 19 ? hand_.between(3'600, 4 * 86'400)
                                               : std::int64_t{hand_.between(1, 20)} * 365 * 86'400;
        driver_->clock().shiftWallClock(seconds(hand_.between(0, 3) == 0 ? -shift : shift));
    } else if (roll < 9'990) {
        restart(seconds(hand_.between(0, 1) == 0 ? 0 : hand_.between(1, 3 * 86'400)));
        return;
    } else {
        // A quit in the middle of whatever the game was doing.
        driver_->wait(milliseconds(hand_.between(0, 100)));
        restart(0s);
        return;
    }
    pause(milliseconds(hand_.between(0, 400)));
}

void Monkey::tapTarget() {
    // Half the time in a battle, a group that attacks: so that levels are won now and then, and loot is opened.
    auto* battle = dynamic_cast<battle::BattleScene*>(driver_->app().engine().scenes().current());
    if (battle && !driver_->app().engine().scenes().isChanging() && hand_.between(0, 1) == 0) {
        const model::BattleState& state = battle->state();
        const int first = hand_.between(0, static_cast<int>(model::allCells.size()) - 1);
        for (std::size_t step = 0; step < model::allCells.size(); ++step) {
            const model::Cell cell = model::allCells[(first + step) % model::allCells.size()];
            if (!state.tileGrid[cell].isEmpty() &&
                model::isValidGroup(state, model::findTouchingGroup(state.tileGrid, cell))) {
                tap(battle->geometry().centreOf(cell));
                return;
            }
        }
    }
    const std::vector<engine::Box> targets = driver_->targets();
    if (targets.empty()) {
        tap(anywhere());
        return;
    }
    const engine::Box& box = targets[hand_.between(0, static_cast<int>(targets.size()) - 1)];
    touchedSinceChange_.insert(boxKey(box));
    tap(somewhereIn(box));
}

void Monkey::tap(engine::Vec2 point) {
    driver_->tap(point);
}

void Monkey::pause(milliseconds time) {
    driver_->wait(time);
    if (driver_->app().device().system.exitRequested) {
        // The game closed itself, as the back key may on a phone: the player opens it again.
        restart(seconds(hand_.between(0, 600)));
    }
}

void Monkey::typeName() {
    driver_->type(names[hand_.between(0, static_cast<int>(names.size()) - 1)]);
    if (hand_.between(0, 1) == 0) {
        driver_->key(engine::Key::backspace);
    }
    driver_->key(engine::Key::enter);
}

void Monkey::checkSave() {
    if (report_.fault) {
        return;
    }
    if (std::filesystem::exists(saveDirectory_ / fmt::format("{}.unreadable1", model::saveFileName))) {
        fail("the game could not use its own save and set it aside");
        return;
    }
    if (!std::exchange(savedSinceCheck_, false)) {
        return;
    }
    const std::optional<std::string> text = driver_->app().device().files.read(model::saveFileName);
    const std::optional<model::PlayerInfo> saved = driver_->app().ui().saveFile.loadTable(model::saveFileName);
    if (!saved || !text) {
        fail("the save file does not load");
    } else if (auto broken = model::findBrokenInvariant(*saved)) {
        fail("the save file holds a broken record: " + *broken);
    } else if (model::encodePlayerInfo(*saved) != *text) {
        fail("the save file does not come back as it was saved");
    }
}

Monkey::Sight Monkey::look() {
    Sight sight{.scene = driver_->scene(), .targets = driver_->targets()};
    for (const engine::ScreenText& text : driver_->texts()) {
        sight.look += withoutDigits(text.text);
        sight.look += '\n';
    }
    // The tiles are pictures, which a player sees as well as the texts.
    if (auto* battle = dynamic_cast<battle::BattleScene*>(driver_->app().engine().scenes().current())) {
        for (const model::Cell cell : model::allCells) {
            const model::BoardCell& tile = battle->state().tileGrid[cell];
            sight.look += tile.isEmpty() ? '.' : static_cast<char>('0' + static_cast<int>(tile.color));
            sight.look += tile.effect ? static_cast<char>('a' + static_cast<int>(tile.effect->kind)) : ' ';
        }
    }
    return sight;
}

void Monkey::checkScreen() {
    if (report_.fault) {
        return;
    }
    const milliseconds now = driver_->clock().sinceStart();
    Sight sight = look();
    const bool changed =
        sight.scene != lastSight_.scene || sight.look != lastSight_.look || sight.targets != lastSight_.targets;
    if (changed || driver_->app().engine().scenes().isChanging()) {
        lastSight_ = std::move(sight);
        lastChange_ = now;
        touchedSinceChange_.clear();
        swipedSinceChange_.clear();
        return;
    }
    if (now - lastChange_ < options_.patience) {
        return;
    }
    // Some controls ask for a swipe: a screen is hung only when it heeded neither taps nor swipes.
    const bool allTouched = std::ranges::all_of(lastSight_.targets, [this](const engine::Box& box) {
        return touchedSinceChange_.contains(boxKey(box)) && swipedSinceChange_.contains(boxKey(box));
    });
    if (lastSight_.targets.empty()) {
        fail(fmt::format("{} has offered nothing to touch for {} s", lastSight_.scene,
                         std::chrono::duration_cast<seconds>(now - lastChange_).count()));
    } else if (allTouched) {
        std::string targets;
        for (const engine::Box& box : lastSight_.targets) {
            targets += " [" + boxKey(box) + ']';
        }
        fail(fmt::format("{} has not changed for {} s, although all of its targets{} were touched; it shows:\n{}",
                         lastSight_.scene, std::chrono::duration_cast<seconds>(now - lastChange_).count(), targets,
                         lastSight_.look));
    }
}

void Monkey::endRoundIfDue() {
    if (report_.fault || ++actionsSinceRound_ < options_.roundLength) {
        return;
    }
    engine::Engine& engine = driver_->app().engine();
    if (engine.scenes().isChanging() || std::ranges::find(restingScenes, driver_->scene()) == restingScenes.end()) {
        return;
    }
    actionsSinceRound_ = 0;
    ++report_.rounds;
    kit::GameUi& ui = driver_->app().ui();
    ui.scenes.gotoScene(bareScreen, {.time = 300ms});
    driver_->wait(3s);
    ui.sound.stopMusic();
    driver_->wait(3s);
    if (driver_->scene() != bareScreen.name) {
        // A change that the last screen had under way when it was left, such as entering a level: the game
        // goes on from there, and the next round counts.
        --report_.rounds;
        return;
    }
    const std::pair level{engine.stage().objectCount(), engine.scheduler().pendingCount()};
    if (!restingLevel_) {
        restingLevel_ = level;
    } else if (level != *restingLevel_) {
        fail(fmt::format("after a round of screens {} objects and {} timers live, where there were {} and {}",
                         level.first, level.second, restingLevel_->first, restingLevel_->second));
        return;
    }
    ui.gotoScene(kit::scenes::mainMenu, kit::Change::mainMenu);
    lastChange_ = driver_->clock().sinceStart();
}

engine::Vec2 Monkey::anywhere() {
    return somewhereIn(engine::Box::at({}, kit::contentSize));
}

engine::Vec2 Monkey::somewhereIn(const engine::Box& box) {
    return {box.left + hand_.fraction() * box.width(), box.top + hand_.fraction() * box.height()};
}

void Monkey::fail(const std::string& fault) {
    if (!report_.fault) {
        report_.fault = fmt::format("action {}: {}", report_.actions, fault);
    }
}

}  // namespace monkey
