// The whole game, played by touch from a new save.
#include "bot/campaign/campaign.h"

#include <algorithm>

#include "model/record_check.h"
#include "support/screen_test.h"

namespace bot {
namespace {

using model::Tutorial;

class CampaignTest : public support::ScreenTest {
protected:
    /// Every dungeon has to leave a sound record behind.
    static CampaignOptions until(int dungeon, Pace pace) {
        // The check runs after each cleared dungeon. EXPECT_EQ does not stop the play, so a broken
        // record is reported and the campaign goes on.
        return {.pace = pace, .untilDungeon = dungeon, .onDungeonClear = [](const model::PlayerInfo& record) {
                    EXPECT_EQ(model::findBrokenInvariant(record), std::nullopt);
                }};
    }
};

TEST_F(CampaignTest, ACasualPlayerGetsFromANewSaveThroughDungeonFive) {
    launch();
    Campaign campaign(driver(), until(5, casualPace));
    // play() returns nothing on success and otherwise a text that says where it got stuck.
    ASSERT_EQ(campaign.play(), std::nullopt);

    const model::PlayerInfo saved = savedPlayer().value();
    EXPECT_EQ(saved.highestNormalDungeonCompleted, 5);
    EXPECT_GE(saved.gearLevel, 36);
    EXPECT_TRUE(saved.purchases.empty());
    for (const Tutorial lesson : {Tutorial::swipe, Tutorial::touch, Tutorial::inventoryBasics9,
                                  Tutorial::inventoryIntermediate2, Tutorial::inventoryFusion3}) {
        EXPECT_TRUE(saved.tutorials.isDone(lesson)) << model::nameOf(lesson);
    }
    for (const LevelLog& log : campaign.logbook().levels()) {
        // Holds for later dungeons whatever the wait; only levels of the first dungeon must show
        // none.
        EXPECT_TRUE(log.id.dungeon > 1 || log.waited == 0s) << "no wait for stamina in the first dungeon";
    }
}

TEST_F(CampaignTest, ASavedGameGoesOnThroughTheLockedMissions) {
    launch();
    ASSERT_EQ(Campaign(driver(), until(4, skilledPace)).play(), std::nullopt);
    // The first campaign's logbook is gone by now, so the second can know of the progress only
    // through the save.
    restart();

    Campaign campaign(driver(), until(6, skilledPace));
    ASSERT_EQ(campaign.play(), std::nullopt);
    const auto isMission = [](const LevelLog& log) { return log.id.type == model::DungeonKind::toll; };
    // The new logbook begins at dungeon 5, which shows that the four finished dungeons were not
    // played again.
    EXPECT_EQ(campaign.logbook().levels().front().id.dungeon, 5);
    EXPECT_EQ(std::ranges::count_if(campaign.logbook().levels(), isMission), 3);
}

TEST_F(CampaignTest, APlayerWhoNeverTapsLosesTheFirstLevelAndTheBotSaysSo) {
    launch();
    Campaign campaign(driver(), until(1, idlePace));
    // Should the bot succeed after all, value_or turns the missing text into an empty one, which
    // fails the match instead of throwing.
    EXPECT_THAT(campaign.play().value_or(""), testing::HasSubstr("stuck after normal level 1.1"));
    // Must hold before the entry is indexed below.
    ASSERT_EQ(campaign.logbook().levels().size(), 1u);
    // The level was tried again before the bot gave up, and no try was won.
    EXPECT_GT(campaign.logbook().levels()[0].tries, 1);
    EXPECT_EQ(campaign.logbook().levels()[0].wins, 0);
}

}  // namespace
}  // namespace bot
