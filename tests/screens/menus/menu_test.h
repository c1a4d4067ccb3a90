// The fixture of the menu tests: a player at any point of the campaign, and ways to get about.
#pragma once

#include <algorithm>

#include "model/catalogue/catalogues.h"
#include "model/player_setup.h"
#include "support/screen_test.h"

namespace menus {

using model::DungeonKind;
using model::ProgressStatus;
using model::Tutorial;

inline void clear(model::DungeonEntry& entry) {
    entry.dungeon.status = ProgressStatus::clear;
    for (model::DungeonLevel& level : entry.levels) {
        level.status = ProgressStatus::clear;
    }
}

class MenuTest : public support::ScreenTest {
protected:
    static constexpr engine::Vec2 togglePosition{340, 85};

    std::optional<kit::BattleParams> battle;
    std::optional<kit::BackpackParams> backpack;
    std::optional<kit::ItemStoreParams> itemStore;

    /// A player who has seen every lesson and cleared that many normal dungeons, in gear that suits the next.
    void veteran(int dungeonsCleared = 0) {
        skipTitle();
        standInFor(kit::scenes::enterDungeon, battle);
        standInFor(kit::scenes::backpack, backpack);
        standInFor(kit::scenes::itemStore, itemStore);
        for (const Tutorial flag : base::allOf<Tutorial>) {
            player().tutorials.markDone(flag);
        }
        player().highestNormalDungeonCompleted = dungeonsCleared;
        cacheFrom(DungeonKind::normal, std::max(1, dungeonsCleared - 4));
        for (model::DungeonEntry& entry : player().dungeonLists[DungeonKind::normal]) {
            if (entry.dungeon.index <= dungeonsCleared) {
                clear(entry);
            }
        }
        wear(dungeonsCleared + 1);
    }

    void markPending(const std::vector<Tutorial>& flags) {
        for (const Tutorial flag : flags) {
            player().tutorials.markPending(flag);
        }
    }

    void cacheFrom(DungeonKind kind, int first) {
        model::DungeonList& list = player().dungeonLists[kind];
        list.clear();
        for (int number = first; number < first + ui().tuning.levelVars.dungeonsToCache[kind]; ++number) {
            if (const auto entry = ui().catalogues.dungeons.build(kind, number, ui().tuning)) {
                list.push_back(*entry);
            }
        }
        model::renumber(list);
    }

    void wear(int gearLevel) {
        model::equipStartingWeapons(player(), gearLevel, ui().catalogues, ui().tuning);
        model::equipStartingArmor(player(), gearLevel, ui().catalogues, ui().tuning);
        model::equipStartingItems(player(), gearLevel, ui().catalogues, ui().tuning);
        model::recalculatePlayerStats(player(), ui().tuning);
    }

    /// A veteran whom the first toll dungeon has just stopped.
    void reachLockedMission(std::chrono::seconds waitLeft) {
        veteran(5);
        dungeon(DungeonKind::normal, 6).levels.front().status = ProgressStatus::clear;
        player().tollTime = ui().now() + waitLeft;
    }

    model::DungeonEntry& dungeon(DungeonKind kind, int number) { return *model::findDungeon(player(), kind, number); }

    /// Opens the scene anew and lets its rows arrive.
    template <class Params>
    void open(engine::SceneKey<Params> key, std::type_identity_t<Params> params = {}) {
        ui().gotoScene(key, kit::Change::forward, params);
        wait(2s);
    }

    void openLevels(int dungeonNumber, DungeonKind kind = DungeonKind::normal) {
        open(kit::scenes::dungeonMenuB, {.dungeonTypeLoaded = kind, .dungeonLevelsToLoad = dungeonNumber});
    }

    /// Taps, and waits until one popup has gone and the next takes touches.
    void press(std::string_view text) {
        tapText(text);
        wait(500ms);
    }

    void press(engine::Vec2 point) {
        tap(point);
        wait(500ms);
    }

    void pressRow(std::size_t row) { press({192, 189 + 100.0 * static_cast<double>(row)}); }

    /// A point of a popup, given from its centre.
    static engine::Vec2 inPopup(engine::Vec2 offset) { return engine::Vec2{192, 300} + offset; }

    /// Whether the popup with these texts is up.
    testing::AssertionResult showsPopup(std::string_view key) {
        return hasText(ui().texts.tutorialLine(key, 2).value_or("a popup without texts"));
    }

    std::size_t targetCount() { return driver().targets().size(); }

    /// From the start of the last crank to the end of its stop.
    engine::Millis lastCrankLength() {
        const auto last = [&](std::string_view name) {
            const auto& sounds = driver().sounds();
            return std::ranges::find_if(sounds.rbegin(), sounds.rend(),
                                        [&](const auto& played) { return played.path.find(name) != std::string::npos; })
                ->at;
        };
        return last("crankStop") + ui().sound.duration(kit::Fx::crankStop01) - last("crankStart");
    }

    bool sentEvent(std::string_view name) {
        return std::ranges::count(device().analytics.events, name, &host::LocalAnalytics::Event::name) > 0;
    }
};

}  // namespace menus
