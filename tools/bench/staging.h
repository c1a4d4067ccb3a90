// Puts a driven game into the states that cost it most.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace battle {
class BattleScene;
}

namespace bench {

inline constexpr host::PixelSize screenSize{768, 1360};

/// The screens whose drawing is measured, each as it goes on by itself or under a busy player's hands.
enum class Showcase { title, mainMenu, mainMenuWithPopup, busyBattle, fullBackpack };
inline constexpr std::array allShowcases{Showcase::title, Showcase::mainMenu, Showcase::mainMenuWithPopup,
                                         Showcase::busyBattle, Showcase::fullBackpack};

[[nodiscard]] std::string_view nameOf(Showcase showcase);
[[nodiscard]] std::optional<Showcase> showcaseNamed(std::string_view name);

/// The game of a player who has had every lesson and has a hundred items in the backpack. No scene is open yet.
/// Whatever does not go as staged throws `std::runtime_error`.
class StagedGame {
public:
    explicit StagedGame(bool audible = false, host::PixelSize size = screenSize);

    /// Where the battles are fought, and the loot drop comes from.
    static constexpr model::LevelId arena{model::DungeonKind::normal, 2, 4, 2};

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
    /// In a battle: while a popup is up, or between waves.
    [[nodiscard]] bool isBoardPaused();

    /// The title, with its start button; the main menu with its stamina counting up, and with the popup that asks for
    /// a rating over it.
    void openTitle();
    void openMainMenu(bool withPopup);
    /// Sets up the player for the main menu, without opening it.
    void prepareMainMenu(bool withPopup);
    /// Opens it and lets it come to rest, or to its busiest.
    void show(Showcase showcase);
    /// One frame of it as time passes: the battle is fought.
    void playOneFrame(Showcase showcase);

private:
    void frame();
    void runUntil(std::string_view goal, const std::function<bool()>& isReached, const std::function<void()>& step);
    [[nodiscard]] battle::BattleScene& battle();

    drive::Driver driver_;
    int framesFought_ = 0;
};

}  // namespace bench
