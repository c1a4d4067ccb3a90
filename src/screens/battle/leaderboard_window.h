// The list of a dungeon's best totals, which fills in as the game service answers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "kit/label.h"
#include "model/battle/level_result.h"
#include "screens/battle/board_cover.h"
#include "screens/battle/leaderboard_loader.h"

namespace battle {

/// Nothing for a dungeon that the settings give no leaderboard.
[[nodiscard]] std::optional<std::string> leaderboardOf(const kit::GameUi& ui, int dungeon);

class LeaderboardWindow : public Group {
public:
    /// Posts a new record, and shows the cover's hourglass until the names have come.
    LeaderboardWindow(Group& parent, kit::GameUi& ui, Ref<BoardCover> cover, Vec2 size, const std::string& leaderboard,
                      const model::VictoryTimes& times);

private:
    struct Row {
        Ref<Group> group;
        Ref<kit::Label> rank;
        Ref<kit::Label> alias;
        Ref<kit::Label> score;
        std::string playerId;
    };

    void buildList(kit::GameUi& ui, Vec2 size);
    void fitScrollHeight(std::size_t rows);
    void showScores(const std::vector<platform::Score>& scores);
    void showAliases(const platform::Player& local, const std::vector<platform::Player>& aliases);

    Ref<BoardCover> cover_;
    Ref<engine::ScrollView> list_;
    std::vector<Row> rows_;
    std::optional<LeaderboardLoader> loader_;
};

}  // namespace battle
