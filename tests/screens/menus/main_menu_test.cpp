#include "menu_test.h"
#include "screens/menus/guidance.h"

namespace menus {
namespace {

namespace scenes = kit::scenes;
using MainMenu = MenuTest;

TEST_F(MainMenu, ChoosesTheFirstStepThatIsDue) {
    using enum MainMenuStep;
    using enum Tutorial;
    const struct {
        std::vector<Tutorial> pending;
        int dungeonsCleared;
        int gearLevel;
        int stamina;
        bool forwarding;
        MainMenuStep step;
    } cases[] = {
        {{dungeon1, dungeon6, inventoryBasics1}, 0, 1, 500, true, firstDungeon},
        {{dungeon6, inventoryBasics1}, 0, 1, 500, false, continueDungeon},
        {{inventoryBasics1, inventoryIntermediate}, 2, 1, 500, false, backpackBasics},
        {{inventoryIntermediate}, 2, 1, 500, true, backpackIntermediate},
        {{inventoryIntermediate}, 1, 1, 500, true, forwardToBackpack},
        {{inventoryFusion1}, 3, 3, 500, true, forwardToBackpack},
        {{inventoryFusion1, rateUsRequested}, 9, 3, 500, false, backpackFusion},
        {{inventoryFusion1}, 3, 2, 500, false, none},
        {{inventoryFusion1}, 2, 3, 500, false, none},
        {{rateUsRequested}, 6, 3, 200, false, rateUs},
        {{rateUsRequested}, 6, 3, 199, false, none},
        {{rateUsRequested}, 5, 3, 200, false, none},
    };
    for (const auto& each : cases) {
        veteran(each.dungeonsCleared);
        markPending(each.pending);
        wear(each.gearLevel);
        player().stamina = each.stamina;
        EXPECT_EQ(chooseMainMenuStep(player(), ui().tuning, each.forwarding), each.step) << "case " << &each - cases;
    }
}

TEST_F(MainMenu, ALessonLeavesOnlyItsTargetAndTheBackKeyWorking) {
    options.game.os = platform::SystemOs::android;
    veteran(1);
    markPending({Tutorial::inventoryBasics1});
    open(scenes::mainMenu);
    ASSERT_TRUE(showsPopup("backpackContinue1"));
    driver().key(engine::Key::back);
    EXPECT_FALSE(device().system.exitRequested);

    press("OK");
    EXPECT_EQ(targetCount(), 1U);
    driver().key(engine::Key::back);
    EXPECT_TRUE(device().system.exitRequested);
    press("BACKPACK");
    EXPECT_TRUE(backpack && backpack->fromMainMenu);
}

TEST_F(MainMenu, ForwardsAReturningBackpackTutorial) {
    veteran(1);
    open(scenes::mainMenu, {.forwardToBackpack = true});
    EXPECT_TRUE(backpack && !backpack->fromMainMenu);
}

TEST_F(MainMenu, AsksForARatingOnceAndRewardsTheAskingNotTheAnswer) {
    options.game.os = platform::SystemOs::iPhone;
    veteran(6);
    markPending({Tutorial::rateUsRequested});
    device().gameServices.connected = true;
    open(scenes::mainMenu);
    EXPECT_TRUE(savedPlayer()->tutorials.isDone(Tutorial::rateUsRequested));
    EXPECT_THAT(device().gameServices.unlocks,
                testing::ElementsAre(platform::AchievementUnlock{"True.Fan", 100, true}));

    press("RATE US");
    EXPECT_EQ(device().system.storePages.size(), 1U);
    EXPECT_EQ(targetCount(), 6U);
}

TEST_F(MainMenu, VisitingEveryMenuLeavesNothingBehind) {
    veteran(4);
    open(scenes::mainMenu);
    wait(2s);
    const auto census = [&] { return std::pair(engine().stage().objectCount(), engine().scheduler().pendingCount()); };
    const auto before = census();
    for (const auto& [label, scene] : {std::pair("DUNGEON", "code.dungeonMenuA"),
                                       {"RAIDERS", "code.raidingPartyA"},
                                       {"SOCIAL", "code.socialA"},
                                       {"Settings", "code.settingsMenuA"}}) {
        tapText(label);
        ASSERT_TRUE(waitForScene(scene));
        wait(2s);
        tapText("BACK");
        ASSERT_TRUE(waitForScene("code.mainMenu"));
    }
    wait(4s);
    EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace menus
