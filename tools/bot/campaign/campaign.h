// The bot: plays the game from the title screen on, one screen's move at a time.
#pragma once

#include <functional>

#include "bot/campaign/backpack_player.h"
#include "bot/campaign/logbook.h"
#include "model/player_info.h"

namespace bot {

struct CampaignOptions {
    Pace pace = skilledPace;
    std::uint64_t seed = 1;
    int untilDungeon = 50;
    /// Called for every normal dungeon, once it is clear and its loot is put away.
    std::function<void(const model::PlayerInfo&)> onDungeonClear;
};

class Campaign {
public:
    /// The game must have been started.
    Campaign(drive::Driver& driver, CampaignOptions options);

    /// Plays until the last dungeon of the options is clear. If it cannot get there, says where it stuck.
    [[nodiscard]] std::optional<std::string> play();

    [[nodiscard]] const Logbook& logbook() const { return logbook_; }
    [[nodiscard]] Time timePlayed() const { return hands_.timePlayed(); }

private:
    bool step(const Screen& screen);
    bool playBattle(const Screen& screen);
    void learnFrom(const BattleResult& result);
    void noteProgress(const Screen& screen);
    [[nodiscard]] std::optional<std::string> reasonToGiveUp() const;

    CampaignOptions options_;
    Hands hands_;
    BattlePlayer battle_{hands_};
    BackpackPlayer backpack_{hands_};
    Plan plan_;
    bool hasSeenResult_ = false;

    /// Read for the logbook and to know when to stop, never to choose a move.
    const model::PlayerInfo& record_;
    Logbook logbook_;
    std::optional<int> dungeonsClear_;
    Time lastResultTime_{};
    int battlesSinceProgress_ = 0;
};

}  // namespace bot
