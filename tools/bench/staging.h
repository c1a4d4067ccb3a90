// Puts a driven game into the states that cost it most.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace battle {
class BattleScene;
}

namespace bench {

inline constexpr host::PixelSize screenSize{768, 1360};

/// The game of a player who has had every lesson and has a hundred items in the backpack. No scene is open yet.
/// Whatever does not go as staged throws `std::runtime_error`.
class StagedGame {
public:
    explicit StagedGame(bool audible = false);

    [[nodiscard]] drive::Driver& driver() { return driver_; }
    [[nodiscard]] app::App& app() { return driver_.app(); }

    /// Called after every frame that this class runs.
    std::function<void()> afterFrame;

    /// Every scene of the game, the battle among them, with the parameters that give it most to show.
    [[nodiscard]] static std::vector<kit::Destination> allScenes();
    /// Builds the scene and starts the change to it.
    void open(const kit::Destination& destination);
    /// Runs frames until the change has ended.
    void settle();
    void run(std::chrono::milliseconds time);

    /// Replaces the backpack's items with those of the gear levels from this one on.
    void stockBackpack(int firstGearLevel);
    /// With one item selected, so that its panel shows.
    void openFullBackpack();
    /// By three rows.
    void scrollBackpack();

    /// Sets the monsters of the battles to come.
    void chooseMonsters(std::vector<std::string> specs);
    /// Opens the battle and waits for its board to run. Nobody falls in it.
    void openBattle();
    /// Taps groups quickly enough for a combo, and calls up rows to keep the board full.
    void fightOneFrame();
    /// A battle against three monsters that lay effect tiles, fought until the board is full and a combo runs.
    void openBusyBattle();
    [[nodiscard]] int tilesOnBoard();

private:
    void frame();
    void runUntil(std::string_view goal, const std::function<bool()>& isReached, const std::function<void()>& step);
    [[nodiscard]] battle::BattleScene& battle();

    drive::Driver driver_;
    int framesFought_ = 0;
};

}  // namespace bench
