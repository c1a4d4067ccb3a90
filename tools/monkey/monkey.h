// The monkey: plays the game at random, by touch, keys, the clock and restarts, and says what broke.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/random.h"
#include "drive/driver.h"

namespace monkey {

using namespace std::chrono_literals;

struct MonkeyOptions {
    /// The game's flags, seed and wall clock. Without a save directory the monkey plays in a temporary one; a save
    /// that is already there is where it starts.
    drive::DriverOptions driver;
    std::int64_t actions = 10'000;
    /// Game time in which a screen has to show a change, once everything on it has been touched, or has to offer
    /// something to touch.
    std::chrono::milliseconds patience = 30s;
    /// Actions after which the monkey, once it is on a menu, counts the live objects and timers of a bare screen.
    int roundLength = 400;
};

struct MonkeyReport {
    std::int64_t actions = 0;
    int restarts = 0;
    int savesChecked = 0;
    int rounds = 0;
    std::chrono::milliseconds timePlayed{};
    /// How many actions began on each scene.
    std::map<std::string, std::int64_t> actionsOn;
    /// The first thing that broke and the action during which it did. Nothing if all held.
    std::optional<std::string> fault;
};

/// The same options give the same game and the same report.
class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();

    /// Plays from whatever the save directory holds, until the actions are done or something breaks.
    [[nodiscard]] MonkeyReport run();

    [[nodiscard]] const std::filesystem::path& saveDirectory() const { return saveDirectory_; }
    /// The game as the last action left it.
    [[nodiscard]] drive::Driver& driver() { return *driver_; }

private:
    /// What a player could tell apart on the screen, counters and clocks aside.
    struct Sight {
        std::string scene;
        std::string look;
        std::vector<engine::Box> targets;
    };

    void startGame(std::chrono::seconds away);
    void act();
    void tapTarget();
    void tap(engine::Vec2 point);
    void pause(std::chrono::milliseconds time);
    void restart(std::chrono::seconds away);
    void typeName();
    void checkSave();
    void checkScreen();
    void endRoundIfDue();
    [[nodiscard]] Sight look();
    [[nodiscard]] engine::Vec2 anywhere();
    [[nodiscard]] engine::Vec2 somewhereIn(const engine::Box& box);
    void fail(const std::string& fault);

    MonkeyOptions options_;
    std::optional<drive::TemporaryDirectory> temporarySaves_;
    std::filesystem::path saveDirectory_;
    base::Random hand_;
    std::unique_ptr<drive::Driver> driver_;
    std::int64_t epoch_;
    std::chrono::milliseconds playedBefore_{};
    MonkeyReport report_;

    bool savedSinceCheck_ = false;
    Sight lastSight_;
    std::chrono::milliseconds lastChange_{};
    std::set<std::string> touchedSinceChange_;
    std::set<std::string> swipedSinceChange_;
    std::int64_t actionsSinceRound_ = 0;
    std::optional<std::pair<std::size_t, std::size_t>> restingLevel_;
};

}  // namespace monkey
