/*
 * Tests the settings, raiding party and social screens by touching their controls and then looking
 * at the player, the save and the simulated device. The three suite names are aliases of one
 * fixture and differ only in how tests are grouped. savedPlayer is empty until something has been
 * saved, so checking it before and after a step pins down the moment of saving. Tests that go
 * through several platforms or sizes end each pass with kill, so that the next game starts with
 * the new options.
 */
#include "menu_test.h"

namespace menus {
namespace {

namespace scenes = kit::scenes;
using platform::SystemOs;
using testing::ElementsAre;

using Settings = MenuTest;
using RaidingParty = MenuTest;
using Social = MenuTest;

/// The middle of the slider or switch of a settings row, counted from 0.
engine::Vec2 controlOf(int row) {
    // Rows lie 100 units apart, so row 2 has its middle at {192, 408}.
    return {192, 208 + 100.0 * row};
}

TEST_F(Settings, ChangesApplyAtOnceAndAreSavedOnLeaving) {
    veteran(3);
    open(scenes::settingsMenuA);
    EXPECT_TRUE(hasText("40%"));
    EXPECT_TRUE(hasText("Ver 1.05"));
    EXPECT_FALSE(hasText("Game Services"));

    // Drags on to the screen's left edge, so that the slider ends at its lowest value.
    driver().drag(controlOf(1), {0, 308}, 200ms);
    EXPECT_EQ(player().musicVolume, 0);
    // Three taps end on OFF, the opposite of the state at the start. The save later holds this as
    // a pending inventoryInstructionArrow.
    for (const char* state : {"OFF", "ON", "OFF"}) {
        tap(controlOf(2));
        EXPECT_TRUE(hasText(state));
    }
    // The changes so far live only in the running game; leaving the screen is what writes them.
    EXPECT_FALSE(savedPlayer());

    press("BACK");
    EXPECT_EQ(savedPlayer()->musicVolume, 0);
    EXPECT_EQ(savedPlayer()->soundFxVolume, 1);
    EXPECT_TRUE(savedPlayer()->tutorials.isPending(Tutorial::inventoryInstructionArrow));
}

TEST_F(Settings, ALongPartyNameStaysWholeBesideTheVersion) {
    // Letters of the game's face, and wide ones that other faces draw.
    const std::vector<std::string> names{"Sir Reginald Featherstonehaugh the Third of Dunmoor",
                                         "名前の長い冒険者たちの一団と古い塚の仲間",
                                         "🐉 Dragon Riders of the Farthest North Hills 🐉🐉"};
    const std::vector<host::PixelSize> sizes{{384, 680}, {540, 960}, {720, 1600}, {540, 1260}, {768, 1024}};
    for (const std::string& name : names) {
        for (const host::PixelSize size : sizes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.width, size.height));
            // Set before the game is brought up; each of the 15 pairs of name and size gets a game
            // of its own.
            options.game.size = size;
            veteran(3);
            player().name = name;
            open(scenes::settingsMenuA);
            const auto shownName = findText(name);
            const auto version = findText("Ver 1.05");
            ASSERT_TRUE(shownName && version);
            EXPECT_LT(shownName->right, version->left);
            // The name may shrink to make room, but not without limit: beside a version text 20
            // units high it must be more than 14 high.
            EXPECT_GT(shownName->height(), 0.7 * version->height()) << "still readable";

            // Elsewhere the name has the whole line, and each of these is too long to be drawn as large beside
            // the version.
            open(scenes::raidingPartyA);
            EXPECT_GT(findText(name)->width(), shownName->width());
            kill();
        }
    }
}

TEST_F(Settings, TheRowsRiseInTurnWhileTheCrankTurns) {
    veteran(3);
    // Goes to the scene directly, because open would wait 2 s and miss the rows on their way.
    ui().gotoScene(scenes::settingsMenuA, kit::Change::forward);
    wait(1350ms);
    EXPECT_EQ(targetCount(), 3U) << "only the sliders and the switch, until the fourth row is in place";
    wait(100ms);
    EXPECT_EQ(targetCount(), 6U);
    // The crank stops at 1400 ms, between the two readings at 1350 and 1450 ms, and so together
    // with the arrival of the last rows.
    EXPECT_EQ(lastCrankLength(), 1400ms);
}

TEST_F(Settings, TheGameServicesSwitchFollowsTheService) {
    options.game.os = SystemOs::android;
    veteran(2);
    open(scenes::settingsMenuA);
    EXPECT_FALSE(hasText("Backpack Arrow"));

    device().gameServices.behaviour.failing = true;
    // On Android the third row holds the game services switch in place of the backpack arrow. A
    // failed login leaves it offering the login again.
    press(controlOf(2));
    EXPECT_TRUE(hasText("Login to"));
    device().gameServices.behaviour.failing = false;
    press(controlOf(2));
    EXPECT_TRUE(hasText("Logout of"));
    tap(controlOf(2));
    EXPECT_TRUE(hasText("Login to"));

    // An answer that comes after the screen has gone.
    device().gameServices.behaviour.delay = 2s;
    tap(controlOf(2));
    press("BACK");
    wait(3s);
    EXPECT_TRUE(device().gameServices.connected);
}

TEST_F(Settings, TheCreditsLockTheButtonsButLeaveTheSlidersFree) {
    veteran();
    open(scenes::settingsMenuA);
    press("CREDITS");
    ASSERT_TRUE(showsPopup("credits1"));
    // Neither button may act under the popup; had BACK worked, the scene would have changed by the
    // check below.
    tapText("BACK");
    press("CREDITS");
    EXPECT_EQ(driver().scene(), "code.settingsMenuA");

    // The popup itself covers the middle of the slider; only its veil lies over the slider's end.
    tap(controlOf(0));
    // This drag starts on the popup and would lower the volume if it reached the slider. The next
    // one starts at x = 340, where only the veil lies, and does reach it.
    driver().drag({240, 208}, {100, 208}, 200ms);
    EXPECT_EQ(player().soundFxVolume, 1);
    driver().drag({340, 208}, {0, 208}, 200ms);
    EXPECT_EQ(player().soundFxVolume, 0);
    EXPECT_TRUE(showsPopup("credits1"));
    press("OK");
    press("BACK");
    EXPECT_EQ(driver().scene(), "code.mainMenu");
}

TEST_F(RaidingParty, ExplainsItselfOnceAndSavesWithTheLastPopup) {
    options.game.os = SystemOs::android;
    veteran(33);
    markPending({Tutorial::showRaiderBasics});
    open(scenes::raidingPartyA);
    EXPECT_TRUE(hasText("102"));
    press("OK");
    // The back key must not close the second popup. If it did, the next OK would close the third
    // one, and the check for that popup would fail.
    driver().key(engine::Key::back);
    EXPECT_FALSE(savedPlayer());
    press("OK");
    ASSERT_TRUE(showsPopup("showRaiderBasics3"));
    // Saved while the last popup is still open, so leaving the game at this point does not bring
    // the lesson back.
    EXPECT_TRUE(savedPlayer()->tutorials.isDone(Tutorial::showRaiderBasics));
    press("OK");
    driver().key(engine::Key::back);
    EXPECT_EQ(driver().scene(), "code.mainMenu");
}

TEST_F(RaidingParty, TheFirstLessonSpeaksOfClicksWhereThereIsAMouse) {
    for (const auto& [os, words] : {std::pair{SystemOs::mac, "when you click tiles"},
                                    {SystemOs::win, "when you click tiles"},
                                    {SystemOs::android, "when you touch tiles"},
                                    {SystemOs::iPhone, "when you touch tiles"}}) {
        options.game.os = os;
        veteran(1);
        markPending({Tutorial::showRaiderBasics});
        open(scenes::raidingPartyA);
        EXPECT_TRUE(hasText(words));
        kill();
    }
}

TEST_F(Social, EachButtonOpensItsPageAndEarnsItsReward) {
    options.game.os = SystemOs::android;
    veteran();
    markPending({Tutorial::follower, Tutorial::rateUsRequested});
    device().settings.social = {.facebookAndroidApp = "app:", .facebookWeb = "f", .twitterWeb = "t", .googleWeb = "g"};
    std::vector<std::string> tried;
    // Notes every address tried and reports failure for the app's alone, which makes the button
    // fall back to the web page: "app:" is followed by "f" in the list below.
    device().system.opener = [&](const std::string& address) { return tried.emplace_back(address) != "app:"; };
    open(scenes::socialA);

    press("CIRCLE US");
    // This button opens its page without saving anything, unlike the next one.
    EXPECT_FALSE(savedPlayer());
    press("LIKE US");
    EXPECT_TRUE(savedPlayer()->tutorials.isDone(Tutorial::follower));
    EXPECT_TRUE(device().gameServices.unlocks.empty()) << "not connected";

    device().gameServices.connected = true;
    press("FOLLOW US");
    press("RATE US");
    press("RATE US");
    EXPECT_THAT(tried, ElementsAre("g", "app:", "f", "t"));
    EXPECT_EQ(device().system.storePages.size(), 2U);
    // Three presses were made while connected, but they earn two rewards: asking for the rating
    // page again opens the store a second time without a further reward.
    EXPECT_EQ(device().gameServices.earned.size(), 2U);
    EXPECT_TRUE(savedPlayer()->tutorials.isDone(Tutorial::rateUsRequested));
}

}  // namespace
}  // namespace menus
