/*
 * Wins the arena while signed in to a local game service, then checks what is posted, how often
 * scores are asked for and what the popup shows. beginOn must run before addRivals, because it
 * looks up the leaderboard under which the rivals are filed. It also records 30 s for the other
 * levels, so the total is that plus the arena's best time.
 */
#include "model/time_format.h"
#include "screens/battle/battle_screen_test.h"

namespace battle {
namespace {

using platform::PlayerScope;
using platform::SystemOs;

class LeaderboardTest : public BattleScreenTest {
protected:
    /// Signed in, with ten seconds on record for each of the arena's other levels.
    void beginOn(SystemOs os) {
        options.game.os = os;
        beginAsVeteran();
        ui().gameOnline.init(false);
        wait(2s);
        leaderboard = device().settings.gameCenterVars.at(std::string(nameOf(os))).dungeons.at(arena.dungeon - 1);
        player().dungeonTimes[arena.type][arena.dungeon] = {{1, 10s}, {2, 10s}, {3, 10s}};
    }

    void addRivals(int count, bool friends) {
        for (int number = 1; number <= count; ++number) {
            const std::string name = "Rival " + std::to_string(number);
            // Scores count milliseconds, so even Rival 39, at 3900, ranks ahead of a player whose
            // total is above 30000.
            service().rivals[leaderboard].push_back({{name, name}, 100 * number, friends});
        }
    }

    void win() {
        fight({wave({"wasp"})});
        killMonsters();
        ASSERT_TRUE(waitForText("Dungeon Clear"));
    }

    host::LocalGameServices& service() { return device().gameServices; }

    std::string leaderboard;
};

TEST_F(LeaderboardTest, AndroidPostsTheTotalAndShowsEveryoneWhenNoFriendHasOne) {
    beginOn(SystemOs::android);
    addRivals(3, false);
    win();
    EXPECT_TRUE(waitForText("You"));
    EXPECT_TRUE(hasText("Rival 3"));
    EXPECT_FALSE(hasText("------"));
    const auto total = 30s + *model::bestTime(player(), arena);
    EXPECT_THAT(service().submissions, testing::ElementsAre(std::pair(leaderboard, total.count())));
    // None of the rivals is a friend, so the last query has to be the one that asks for everyone.
    EXPECT_EQ(service().scoreQueries.back().scope, PlayerScope::global);
}

TEST_F(LeaderboardTest, IPhoneCentresOnAPlayerFarDownTheList) {
    beginOn(SystemOs::iPhone);
    addRivals(39, true);
    win();
    EXPECT_TRUE(waitForText("Rival 28"));
    EXPECT_EQ(service().submissions.size(), 1U);
    ASSERT_EQ(service().scoreQueries.size(), 2U);
    // Behind 39 rivals the player ranks 40th, and the centred query starts twelve places higher,
    // at 28.
    EXPECT_EQ(service().scoreQueries.back().first, 28);
}

TEST_F(LeaderboardTest, ReloadsForAMissingOwnEntryComeToAnEnd) {
    beginOn(SystemOs::iPhone);
    addRivals(2, true);
    // A win cannot beat 1 ms, so there is no record and nothing is posted. The service then has no
    // entry of the player's to return, however often it is asked.
    player().dungeonTimes[arena.type][arena.dungeon][arena.level] = 1ms;
    win();
    wait(60s);
    EXPECT_TRUE(service().submissions.empty());
    EXPECT_EQ(service().scoreQueries.size(), 4U);
    EXPECT_TRUE(hasText("Rival 2"));
}

TEST_F(LeaderboardTest, AScorePostedInAnEarlierRunStaysTheEntryOfThePlayer) {
    for (const SystemOs os : {SystemOs::iPhone, SystemOs::android}) {
        beginOn(os);
        addRivals(2, true);
        win();
        ASSERT_TRUE(waitForText("You"));
        ASSERT_EQ(service().submissions.size(), 1U);
        // Copied before the restart, since the second run's list of submissions is expected to be
        // empty.
        const std::int64_t posted = service().submissions.front().second;

        // A later run that is no record posts nothing: the service still has the earlier total.
        kill();
        beginOn(os);
        addRivals(2, true);
        player().dungeonTimes[arena.type][arena.dungeon][arena.level] = 1ms;
        win();
        EXPECT_TRUE(waitForText("You"));
        EXPECT_TRUE(service().submissions.empty());
        EXPECT_EQ(service().scoreQueries.size(), 1U) << "the friends' scores were asked for again";
        EXPECT_FALSE(logged("Reloading"));
        // The recorded times now add up to 30.001 s, so the earlier total can come just from the
        // service.
        EXPECT_TRUE(hasText(model::formatScoreToTime(model::Milliseconds(posted), model::ScoreFormat::noSpaces)));
        kill();
    }
}

TEST_F(LeaderboardTest, AnswersThatComeAfterTheBattleAreDropped) {
    beginOn(SystemOs::iPhone);
    // The popup is acknowledged before the first answer is due, and the 30 s that follow leave
    // ample time for it to arrive.
    service().behaviour.delay = 5s;
    win();
    acknowledge("Current Time");
    wait(30s);
    EXPECT_TRUE(service().scoreQueries.empty());
}

TEST_F(LeaderboardTest, AFailingServiceLeavesThePlaceholders) {
    beginOn(SystemOs::android);
    service().behaviour.failing = true;
    win();
    wait(20s);
    EXPECT_TRUE(logged("Error: Set High Score"));
    EXPECT_TRUE(hasText("--:--:--.---"));
}

}  // namespace
}  // namespace battle
