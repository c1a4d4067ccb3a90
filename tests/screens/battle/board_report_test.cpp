/*
 * Enters the arena with a single wasp and holds the board section of the driver's JSON report
 * against the live state, first while the board is paused and empty, then once tiles have arrived.
 */
#include <nlohmann/json.hpp>

#include "drive/reports.h"
#include "screens/battle/battle_screen_test.h"

namespace battle {
namespace {

using BoardReportTest = BattleScreenTest;

TEST_F(BoardReportTest, LooksShowEveryTileWithItsColourEffectAndBox) {
    beginAsVeteran();
    enter({wave({"wasp"})});
    nlohmann::ordered_json board = drive::reportScreen(driver())["board"];
    EXPECT_EQ(board["paused"], true);
    EXPECT_TRUE(board["cells"].empty());

    ASSERT_TRUE(waitForBoard());
    ASSERT_TRUE(waitUntil([this] { return tileCount() >= 20; }));
    // One marked tile makes the loop meet both answers: "rock" for this cell and a JSON null for
    // the rest.
    state().tileGrid[{1, 3}].effect = model::TileEffect{.kind = model::SpecialEffect::rock};
    board = drive::reportScreen(driver())["board"];
    EXPECT_EQ(board["paused"], false);
    // The count comes first because the loop walks just what was reported; a tile left out would
    // otherwise go unnoticed.
    ASSERT_EQ(std::ssize(board["cells"]), tileCount());
    int effects = 0;
    for (const auto& reported : board["cells"]) {
        const Cell cell{reported["row"], reported["column"]};
        const model::BoardCell& tile = state().tileGrid[cell];
        EXPECT_EQ(reported["color"], model::nameOf(tile.color));
        EXPECT_EQ(reported["effect"], tile.effect ? nlohmann::ordered_json("rock") : nlohmann::ordered_json());
        effects += tile.effect ? 1 : 0;
        EXPECT_EQ(scene().geometry().cellAt({reported["x"], reported["y"]}), cell);
        EXPECT_EQ(reported["w"], scene().geometry().tileSize.x);
    }
    EXPECT_EQ(effects, 1);
}

}  // namespace
}  // namespace battle
