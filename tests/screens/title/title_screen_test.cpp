#include "screens/battle/battle_scene.h"
#include "support/screen_test.h"

namespace title {
namespace {

using platform::SystemOs;

class Title : public support::ScreenTest {
protected:
    static constexpr engine::Vec2 nameField{192, 416};

    void pressStart() {
        ASSERT_TRUE(waitForScene("code.titleScreen"));
        tapText("START");
        wait(600ms);
    }

    /// Waits until the screen offers exactly one control, and presses it.
    void followGuide(std::string_view scene) {
        ASSERT_TRUE(waitForScene(scene));
        ASSERT_TRUE(waitUntil([&] { return driver().targets().size() == 1; })) << scene;
        tap(driver().targets().front().centre());
    }

    /// Plays by touch, OK-ing whatever comes up, until the battle is left.
    void winBattle() {
        ASSERT_TRUE(waitForScene("code.enterDungeon"));
        for (int move = 0; move < 2000 && driver().scene() == "code.enterDungeon"; ++move) {
            auto& scene = dynamic_cast<battle::BattleScene&>(*engine().scenes().current());
            const base::Cell cell{1, move % 10 + 1};
            if (findText("OK")) {
                tapText("OK");
            } else if (model::findTouchingGroup(scene.state().tileGrid, cell).size() >= 3) {
                tap(scene.geometry().centreOf(cell));
            }
            wait(100ms);
        }
    }

    long eventsNamed(std::string_view name) {
        return std::ranges::count(device().analytics.events, name, &host::LocalAnalytics::Event::name);
    }
};

TEST_F(Title, ANewPlayerIsLedThroughTheFirstLevelAndFindsItWonAfterARestart) {
    launch();
    pressStart();
    tap(nameField);
    driver().type("Moss Kickers");
    driver().key(engine::Key::enter);
    tapText("GO");
    EXPECT_FALSE(savedPlayer());

    followGuide("code.mainMenu");
    wait(300ms);
    for (const char* scene : {"code.mainMenu", "code.dungeonMenuA", "code.dungeonMenuB"}) {
        followGuide(scene);
    }
    winBattle();
    // Through the loot, if there was any.
    ASSERT_TRUE(waitUntil(
        [&] {
            if (const std::vector<engine::Box> targets = driver().targets(); !targets.empty()) {
                tap(targets.back().centre());
            }
            return driver().scene() == "code.dungeonMenuA" || driver().scene() == "code.mainMenu";
        },
        60s));

    restart();
    pressStart();
    EXPECT_TRUE(hasText("Moss Kickers"));
    followGuide("code.mainMenu");
    wait(300ms);
    for (const char* scene : {"code.mainMenu", "code.dungeonMenuA", "code.dungeonMenuB"}) {
        followGuide(scene);
    }
    EXPECT_EQ(player().lastDungeonEntered.level, 2);
}

TEST_F(Title, GoComesWithTheFirstEndOfEditingAndTakesTheNameAsTyped) {
    launch();
    pressStart();
    tapText("START");
    tap(nameField);
    wait(500ms);
    EXPECT_FALSE(hasText("GO"));
    tap({20, 650});
    wait(500ms);

    const std::string name = "  The Very Long-Winded Company of Zoë ";
    tap(nameField);
    driver().type(name);
    tapText("GO");
    EXPECT_EQ(driver().scene(), "code.mainMenu");
    EXPECT_EQ(player().name, name);
    EXPECT_EQ(eventsNamed("newPlayer"), 1);
}

TEST_F(Title, WithoutATextFieldTheNameEntryRunsByItself) {
    options.game.os = SystemOs::win;
    launch();
    pressStart();
    wait(3300ms);
    EXPECT_EQ(driver().scene(), "code.titleScreen");
    wait(200ms);
    EXPECT_EQ(driver().scene(), "code.mainMenu");
    EXPECT_EQ(player().name, device().settings.defaultPlayerName);
    EXPECT_EQ(eventsNamed("newPlayer"), 0);
}

TEST_F(Title, ASaveTooOldToKeepBringsANoticeAndThenTheNameEntry) {
    options.game.os = SystemOs::iPhone;
    ASSERT_TRUE(device().files.write(model::saveFileName, R"({"gameSaveVersion": 3})"));
    launch();
    pressStart();
    EXPECT_FALSE(logged("Update: Check Start"));
    tapText("OK");
    wait(500ms);
    EXPECT_TRUE(hasText("Welcome Raider"));

    tapText("START");
    wait(500ms);
    EXPECT_FALSE(hasText("OK")) << "START stays off";
}

TEST_F(Title, AReturningPhonePlayerLogsInAndHandsOnTheLaunchNotification) {
    options.game.os = SystemOs::android;
    prepareSave([&](model::PlayerInfo& saved) { saved.gameVersion.lastCheckTime = ui().now(); });
    launch({.notification = platform::Notification{.alert = "Ready"}});
    EXPECT_FALSE(device().notifications.badge);
    pressStart();
    EXPECT_EQ(driver().scene(), "code.mainMenu");
    EXPECT_EQ(eventsNamed("logIn"), 1);
    EXPECT_EQ(device().notifications.badge, 0);

    engine().systemEvent(engine::SystemEvent::suspend);
    engine().systemEvent(engine::SystemEvent::resume);
    EXPECT_TRUE(logged("Unmute Audio")) << "the listener outlives the title";
}

TEST_F(Title, ATouchThatSlidesOffStartDrawsSparksThatClearAway) {
    launch();
    wait(1s);
    const std::size_t objects = engine().stage().objectCount();
    driver().drag({192, 578}, {192, 200}, 500ms);
    EXPECT_GT(engine().stage().objectCount(), objects + 10);
    EXPECT_EQ(timesPlayed("electricStart"), 1);
    EXPECT_EQ(timesPlayed("electricStop"), 1);
    wait(3s);
    EXPECT_EQ(engine().stage().objectCount(), objects);
    EXPECT_FALSE(hasText("Welcome Raider"));
}

}  // namespace
}  // namespace title
