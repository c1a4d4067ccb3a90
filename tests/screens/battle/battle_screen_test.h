// Opens a battle directly and plays it by touch. The screens that it leaves for are blank stand-ins.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "screens/battle/battle_scene.h"
#include "support/screen_test.h"

namespace battle {

class BattleScreenTest : public support::ScreenTest {
protected:
    using Waves = std::vector<model::Wave>;

    /// The last level of its dungeon, and outside the first dungeon's wave lessons.
    static constexpr model::LevelId arena{model::DungeonKind::normal, 2, 4, 2};

    /// A new player, with every lesson still to come.
    void beginAsNovice();
    /// A player who has had every lesson.
    void beginAsVeteran();

    void enter(const model::LevelId& level);
    /// Enters the arena with these waves in place of its own.
    void enter(const Waves& waves);
    /// Enters, and waits until the board runs.
    void fight(const Waves& waves);

    [[nodiscard]] BattleScene& scene();
    [[nodiscard]] model::BattleState& state() { return scene().state(); }
    [[nodiscard]] bool isBoardPaused() { return scene().isBoardPaused(); }
    [[nodiscard]] long tileCount();

    testing::AssertionResult waitForBoard();
    /// Fails if the board runs in any frame of this time.
    testing::AssertionResult staysPaused(Time time);

    /// Waits for the popup with this title, and presses its OK.
    void acknowledge(std::string_view title);
    void swipe();
    /// Taps the largest group if there is a valid one.
    void tapBestGroup();
    /// Plays on until the text shows.
    testing::AssertionResult playUntil(std::string_view text);

    void killMonsters();
    void killParty();

    /// The parameters with which the next screen was opened.
    std::optional<kit::LootDropParams> lootDrop;
    std::optional<kit::DungeonChoiceParams> dungeonChoice;
    std::optional<kit::ItemStoreParams> itemStore;
};

[[nodiscard]] inline model::MonsterWave wave(std::vector<std::string> specs) {
    return {std::move(specs)};
}

}  // namespace battle
