#include "model/record_check.h"
#include "screens/backpack/backpack_test.h"

namespace backpack {
namespace {

class BackpackTutorial : public BackpackTest {
protected:
    /// Plays on until the screen is free or left. Up to then nothing but the step's one control may respond, and the
    /// save file must stay as it is, so that quitting loses nothing.
    void playThrough() {
        const std::optional<model::PlayerInfo> saved = savedPlayer();
        for (int turn = 0; scene() && !isUnlocked(); ++turn) {
            ASSERT_LT(turn, 400) << "the tutorial is stuck";
            ASSERT_EQ(savedPlayer(), saved);
            ASSERT_LE(driver().targets().size(), 1U);
            driver().key(engine::Key::back);
            if (!obey()) {
                wait(100ms);
            }
        }
        EXPECT_EQ(savedPlayer(), player());
        EXPECT_EQ(findBrokenInvariant(player()), std::nullopt);
    }

    bool isDone(Tutorial flag) { return player().tutorials.isDone(flag); }

    InventoryItem weaponEnding(model::PatternEnd end) {
        for (int gearLevel = 2;; ++gearLevel) {
            const InventoryItem weapon = gear(ranged, gearLevel);
            if (weapon.hitPattern.end == end && weapon.hitPattern.hits.size() >= 4) {
                return weapon;
            }
        }
    }
};

TEST_F(BackpackTutorial, BasicsEndWithTheOwnInventoryBackAndABetterWeapon) {
    markPending(Tutorial::dungeon4, Tutorial::tilePatternLoop);
    inventory().gold = 33;
    inventory().recipes.resize(2);
    inventory().items = {gear(cloak, 7)};
    InventoryItem oldWeapon = worn(melee);
    oldWeapon.equipped = false;
    open();
    playThrough();

    EXPECT_TRUE(mainMenu && mainMenu->forwardToBackpack);
    EXPECT_TRUE(isDone(Tutorial::dungeon4) && isDone(Tutorial::inventoryBasics6) && isDone(Tutorial::inventoryBasics9));
    EXPECT_EQ(worn(melee).gearLevel, 2);
    EXPECT_EQ(inventory(), (model::Inventory{.recipes = {{}, {}},
                                             .platinum = 1,
                                             .gold = 33,
                                             .items = {oldWeapon, gear(cloak, 7)},
                                             .equipped = inventory().equipped}));
}

TEST_F(BackpackTutorial, BackDoesNothingWhileTheScreenSlidesIn) {
    markPending(Tutorial::inventoryBasics1, Tutorial::inventoryBasics9);
    ui().gotoScene(kit::scenes::backpack, kit::Change::mainMenu);
    for (int frame = 0; frame < 40; ++frame) {
        driver().key(engine::Key::back);
        tap({45, 20});
        driver().frame();
    }
    EXPECT_FALSE(mainMenu);
}

TEST_F(BackpackTutorial, IntermediateWorksFromARecipeOrAnItem) {
    for (const std::size_t items : {0, 1}) {
        markPending(Tutorial::inventoryIntermediate, Tutorial::inventoryIntermediate2);
        ASSERT_EQ(inventory().items.size(), items);
        open({.notEnoughSpace = true});
        playThrough();
        EXPECT_TRUE(isDone(Tutorial::inventoryIntermediate2));
        tapText("BACK");
        ASSERT_TRUE(waitForScene("code.mainMenu"));
    }
}

TEST_F(BackpackTutorial, IntermediateSavedHalfwayGoesOnASecondAfterAnyGridTap) {
    struct Case {
        std::vector<BackpackControl> taps;
        bool goesOn;
    };
    const std::vector<Case> cases{{{ItemSlot{0}}, true},
                                  {{LootDrop::iron}, true},
                                  {{Raider::red, melee}, true},
                                  {{Raider::red}, false},
                                  {{ItemSlot{3}}, false}};
    for (const auto& [taps, goesOn] : cases) {
        markPending(Tutorial::inventoryIntermediate2, Tutorial::inventoryIntermediate2);
        inventory().items = {gear(cloak, 3)};
        open();
        settle();
        for (const BackpackControl& control : taps) {
            touch(control);
            wait(450ms);
        }
        wait(500ms);
        EXPECT_FALSE(findText("the higher, the better"));
        wait(150ms);
        ASSERT_EQ(findText("the higher, the better").has_value(), goesOn) << taps.back().index();
        playThrough();
        EXPECT_EQ(isDone(Tutorial::inventoryIntermediate2), goesOn);
        tapText("BACK");
        ASSERT_TRUE(waitForScene("code.mainMenu"));
    }
}

TEST_F(BackpackTutorial, FusionIsAnnouncedAndThenTaughtOnEachRaidersWeapon) {
    player().highestNormalDungeonCompleted = 3;
    for (int gearLevel = 5; const GearCategory category : {melee, ranged, spell}) {
        markPending(Tutorial::inventoryFusion1, Tutorial::tilePatternBasic);
        ui().tuning.inputVars.canFuseUncraftedItems = category != ranged;
        inventory().items = {gear(category, gearLevel--)};
        // Out of the way, so that the visit does not open with the tutorial already.
        for (const GearCategory weapon : {melee, ranged, spell}) {
            wear(weapon, 1);
        }
        open();
        use({ItemSlot{0}});
        touch(equipItem);
        playThrough();
        ASSERT_TRUE(waitForScene("code.mainMenu"));

        open();
        playThrough();
        EXPECT_EQ(fusionLevel(worn(category)), 2);
        EXPECT_EQ(inventory().items.size(), 1U);
        EXPECT_TRUE(isDone(Tutorial::inventoryFusion3) && isDone(Tutorial::tilePatternBasic));
        tapText("BACK");
        ASSERT_TRUE(waitForScene("code.mainMenu"));
    }
}

TEST_F(BackpackTutorial, EachKindOfPatternIsTaughtAtItsFirstEquip) {
    using enum model::PatternEnd;
    markPending(Tutorial::tilePatternBasic, Tutorial::tilePatternLoop);
    inventory().items = {weaponEnding(stop), weaponEnding(repeat), weaponEnding(loop)};
    open();
    for (const Tutorial flag : {Tutorial::tilePatternBasic, Tutorial::tilePatternRepeat, Tutorial::tilePatternLoop}) {
        ASSERT_FALSE(isDone(flag));
        use({ItemSlot{0}});
        touch(equipItem);
        playThrough();
        EXPECT_TRUE(isDone(flag));
    }
}

class BackpackArrow : public BackpackTest {
protected:
    void SetUp() override {
        BackpackTest::SetUp();
        player().tutorials.markDone(Tutorial::inventoryInstructionArrow);
        player().highestNormalDungeonCompleted = 4;
    }
};

TEST_F(BackpackArrow, LeadsThroughEveryRecipeToTheNextDungeon) {
    inventory().recipes.assign(8, {model::DungeonKind::normal, 4});
    inventory().platinum = 20;
    open();
    for (int turn = 0; !findText("DUNGEON"); ++turn) {
        ASSERT_LT(turn, 3000) << "the arrow leads in circles";
        if (!obey()) {
            wait(250ms);
        }
    }
    EXPECT_TRUE(inventory().recipes.empty());
    EXPECT_GT(player().gearLevel, 20);

    answer("DUNGEON");
    ASSERT_TRUE(waitForScene("code.dungeonMenuA"));
    EXPECT_EQ(dungeonMenu->dungeonsToLoad, model::DungeonKind::normal);
}

TEST_F(BackpackArrow, PointsAtGearDeliveredDuringTheVisit) {
    inventory().items.assign(5, gear(cloak, 1, false));
    open();
    // A purchase from the store that arrives late, past the backpack's capacity.
    inventory().items.push_back(gear(melee, 9));
    wait(1500ms);
    const std::optional<Vec2> tip = arrowTip();
    const std::optional<Vec2> slot = scene()->locate(ItemSlot{5});
    ASSERT_TRUE(tip && slot);
    EXPECT_TRUE(Box::around(*slot, {64, 64}).contains(*tip));
}

TEST_F(BackpackArrow, OffersOneGuideAVisitAfterTheReminder) {
    player().highestNormalDungeonCompleted = 5;
    player().dungeonLists[model::DungeonKind::normal][0].levels[0].gearLevelRequired = 50;
    open({.fromMainMenu = true});
    EXPECT_TRUE(waitForText("The Arrow"));
    answer("OK");
    EXPECT_TRUE(waitForText("Gear Up"));
    answer("CANCEL");
    wait(3s);
    EXPECT_TRUE(isUnlocked());

    for (const bool knowsTheWay : {false, true}) {
        ui().gotoScene(kit::scenes::mainMenu, kit::Change::back);
        ASSERT_TRUE(waitForScene("code.mainMenu"));
        player().tutorials.set(Tutorial::specialDungeonGuide,
                               knowsTheWay ? model::TutorialState::done : model::TutorialState::pending);
        open();
        ASSERT_TRUE(waitForText("Gear Up"));
        wait(250ms);
        tap({142, 410});
        ASSERT_TRUE(waitForScene("code.dungeonMenuA"));
        EXPECT_EQ(dungeonMenu->specialDungeonGuide, !knowsTheWay);
        EXPECT_EQ(dungeonMenu->dungeonsToLoad == model::DungeonKind::special, knowsTheWay);
    }
}

}  // namespace
}  // namespace backpack
