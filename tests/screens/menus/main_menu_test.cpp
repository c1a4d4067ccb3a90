/*
 * Checks what the main menu does on arrival and what it lets the player do next. The choice of
 * step is tested without a screen, by feeding player states to chooseMainMenuStep; the other tests
 * open the scene and use taps, keys and screenshots. Each starts from a veteran, for whom every
 * lesson is done, and marks pending just the lessons it needs. Platform and screen size go into
 * options before veteran is called, since that call takes the game past its title.
 */
#include "menu_test.h"
#include "screens/menus/guidance.h"

namespace menus {
namespace {

namespace scenes = kit::scenes;
using MainMenu = MenuTest;

TEST_F(MainMenu, ChoosesTheFirstStepThatIsDue) {
    using enum MainMenuStep;
    using enum Tutorial;
    // The rows fix the order of precedence as well as the limits. Forwarding yields to the
    // intermediate lesson once 2 dungeons are cleared, but goes before a pending fusion lesson.
    // Fusion needs 3 dungeons and gear level 3, and one less of either gives none. The rating
    // needs 6 dungeons and 200 stamina, so 199 stamina or 5 dungeons give none.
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
        // Replaces the gear that veteran chose, which is one level above the dungeons cleared: the
        // case with 9 dungeons would otherwise be tested at gear level 10 instead of 3.
        wear(each.gearLevel);
        player().stamina = each.stamina;
        // The loop variable is a reference into the array, so the subtraction gives the index of
        // the case, counted from 0.
        EXPECT_EQ(chooseMainMenuStep(player(), ui().tuning, each.forwarding), each.step) << "case " << &each - cases;
    }
}

TEST_F(MainMenu, ALessonLeavesOnlyItsTargetAndTheBackKeyWorking) {
    options.game.os = platform::SystemOs::android;
    veteran(1);
    markPending({Tutorial::inventoryBasics1});
    open(scenes::mainMenu);
    ASSERT_TRUE(showsPopup("backpackContinue1"));
    // While the popup is up the back key must not leave the game; once it is closed, the same key
    // asks to exit.
    driver().key(engine::Key::back);
    EXPECT_FALSE(device().system.exitRequested);

    press("OK");
    // The one target left is the button the lesson points to, which the press of BACKPACK below
    // confirms.
    EXPECT_EQ(targetCount(), 1U);
    driver().key(engine::Key::back);
    EXPECT_TRUE(device().system.exitRequested);
    press("BACKPACK");
    EXPECT_TRUE(backpack && backpack->fromMainMenu);
}

/// The group of the lesson's arrow, found by its picture.
engine::Node* findArrow(engine::Node& node, const std::string& picture) {
    // Searches depth first and returns the parent of the matching image, so that hiding the result
    // hides the whole arrow and not one picture. The result is null when no image matches.
    if (const auto* image = dynamic_cast<const engine::Image*>(&node); image && image->picture() == picture) {
        return node.parent();
    }
    if (const engine::Group* group = node.asGroup()) {
        for (const engine::Ref<engine::Node>& child : group->children()) {
            if (engine::Node* found = findArrow(*child, picture)) {
                return found;
            }
        }
    }
    return nullptr;
}

TEST_F(MainMenu, TheLessonArrowsBobWithoutCoveringTheLettersAboveThem) {
    options.game.size = {540, 960};
    for (const auto& [lesson, above] :
         {std::pair{Tutorial::dungeon1, "GAME  MENU"}, {Tutorial::inventoryBasics1, "DUNGEON"}}) {
        SCOPED_TRACE(above);
        veteran(1);
        markPending({lesson});
        open(scenes::mainMenu);
        press("OK");
        engine::Node* arrow = findArrow(ui().scenes.current()->view(), ui().art.frame({"global", "arrow"}).picture);
        ASSERT_TRUE(arrow);

        // The letters' light fill, as the screen shows it without the arrow.
        const engine::Box& visible = engine().stage().visibleArea();
        // Screen pixels per stage unit. Were the visible stage 384 units wide, the scale would be
        // 540 / 384, about 1.41, and a letter edge 100 units from the left would fall on pixel
        // 140.
        const double scale = 540 / visible.width();
        const engine::Box letters = *findText(above);
        // The arrow is hidden for this one picture, which serves as the reference, and must be
        // back before the comparison starts.
        arrow->isVisible = false;
        const host::Bitmap plain = driver().screenshot();
        arrow->isVisible = true;
        std::vector<std::pair<int, int>> fill;
        for (int y = static_cast<int>((letters.top - visible.top) * scale);
             y < static_cast<int>((letters.bottom - visible.top) * scale); ++y) {
            for (int x = static_cast<int>((letters.left - visible.left) * scale);
                 x < static_cast<int>((letters.right - visible.left) * scale); ++x) {
                const host::Pixel pixel = plain.at(x, y);
                // The darkest channel decides, so only pale pixels count: (200, 180, 150) is
                // taken, while a strong yellow such as (255, 200, 60) is not.
                if (std::min({pixel.r, pixel.g, pixel.b}) > 140) {
                    fill.emplace_back(x, y);
                }
            }
        }
        // Without enough pixels the comparison below would prove nothing, as all_of is true for an
        // empty list.
        ASSERT_GT(fill.size(), 100U);

        // Through a whole bob, and a little more.
        for (int step = 0; step < 24; ++step) {
            wait(50ms);
            const host::Bitmap shown = driver().screenshot();
            EXPECT_TRUE(std::ranges::all_of(
                fill, [&](const auto& at) { return shown.at(at.first, at.second) == plain.at(at.first, at.second); }))
                << "at " << 50 * (step + 1) << " ms";
        }
        // Ends this game, so that the next lesson starts in a new one.
        kill();
    }
}

TEST_F(MainMenu, ForwardsAReturningBackpackTutorial) {
    veteran(1);
    open(scenes::mainMenu, {.forwardToBackpack = true});
    // No button is pressed here: the scene's parameter alone leads on, and fromMainMenu tells this
    // way in from a press of BACKPACK.
    EXPECT_TRUE(backpack && !backpack->fromMainMenu);
}

TEST_F(MainMenu, AsksForARatingOnceAndRewardsTheAskingNotTheAnswer) {
    options.game.os = platform::SystemOs::iPhone;
    veteran(6);
    markPending({Tutorial::rateUsRequested});
    device().gameServices.connected = true;
    open(scenes::mainMenu);
    // Checked before any answer is given: the request is already saved as done and the achievement
    // already reported, so neither depends on pressing RATE US.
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
    // Counts the objects on the stage and the tasks still scheduled. Anything a visited menu fails
    // to remove would raise one of the two.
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
    // Gives delayed work of the last visit time to run out, since a task still waiting would look
    // like a leftover.
    wait(4s);
    EXPECT_EQ(census(), before);
}

}  // namespace
}  // namespace menus
