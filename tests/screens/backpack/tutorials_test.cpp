/*
 * Plays the backpack's lessons and follows its arrow by doing whatever the screen asks, then
 * checks the lesson flags, the inventory, the save file or the scene that comes next. A typical
 * test prepares the player and calls open(), which saves that state and enters the backpack;
 * obey() then takes one step at a time, inside playThrough() or a loop with a turn limit. The last
 * fixture compares screenshots at several window shapes to show that the arrow leaves the digits
 * readable.
 */
#include "model/record_check.h"
#include "screens/backpack/backpack_test.h"
#include "screens/backpack/tutorial_pictures.h"

namespace backpack {
namespace {

// The base SetUp() leaves the idle arrow off, so an arrow that obey() follows here belongs to a
// lesson.
class BackpackTutorial : public BackpackTest {
protected:
    /// Plays on until the screen is free or left. Up to then nothing but the step's one control may respond, and the
    /// save file must stay as it is, so that quitting loses nothing.
    void playThrough() {
        // Taken once, before the first turn, so that later turns compare with the file as the
        // lesson found it.
        const std::optional<model::PlayerInfo> saved = savedPlayer();
        // isUnlocked() is also false when the backpack is gone, so scene() must end the loop by
        // itself; without it a lesson that leaves the screen would run into the turn limit.
        for (int turn = 0; scene() && !isUnlocked(); ++turn) {
            ASSERT_LT(turn, 400) << "the tutorial is stuck";
            ASSERT_EQ(savedPlayer(), saved);
            ASSERT_LE(driver().targets().size(), 1U);
            driver().key(engine::Key::back);
            // obey() lets time pass whenever it does something, so only an idle turn needs a wait
            // of its own.
            if (!obey()) {
                wait(100ms);
            }
        }
        EXPECT_EQ(savedPlayer(), player());
        EXPECT_EQ(findBrokenInvariant(player()), std::nullopt);
    }

    bool isDone(Tutorial flag) { return player().tutorials.isDone(flag); }

    // Takes the first ranged weapon from gear level 2 upwards whose pattern has the given end and
    // at least 4 hits. The search has no upper limit, so the catalogue must hold such a weapon.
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
    // The range follows the order of the enumerators, so the lessons between these two are pending
    // as well.
    markPending(Tutorial::dungeon4, Tutorial::tilePatternLoop);
    inventory().gold = 33;
    inventory().recipes.resize(2);
    inventory().items = {gear(cloak, 7)};
    // A copy, since worn() returns a reference to the slot that the lesson fills with a better
    // weapon. It is expected among the items afterwards, hence not equipped.
    InventoryItem oldWeapon = worn(melee);
    oldWeapon.equipped = false;
    open();
    playThrough();

    EXPECT_TRUE(mainMenu && mainMenu->forwardToBackpack);
    EXPECT_TRUE(isDone(Tutorial::dungeon4) && isDone(Tutorial::inventoryBasics6) && isDone(Tutorial::inventoryBasics9));
    EXPECT_EQ(worn(melee).gearLevel, 2);
    // Fields left out here must have their default values, so leftovers of the lesson would show.
    // The equipped gear is taken over as it is; the check above covers the weapon.
    EXPECT_EQ(inventory(), (model::Inventory{.recipes = {{}, {}},
                                             .platinum = 1,
                                             .gold = 33,
                                             .items = {oldWeapon, gear(cloak, 7)},
                                             .equipped = inventory().equipped}));
}

TEST_F(BackpackTutorial, BackDoesNothingWhileTheScreenSlidesIn) {
    markPending(Tutorial::inventoryBasics1, Tutorial::inventoryBasics9);
    // open() would wait until the backpack has arrived, but these key presses and taps have to
    // fall into the transition.
    ui().gotoScene(kit::scenes::backpack, kit::Change::mainMenu);
    for (int frame = 0; frame < 40; ++frame) {
        driver().key(engine::Key::back);
        tap({45, 20});
        driver().frame();
    }
    EXPECT_FALSE(mainMenu);
}

TEST_F(BackpackTutorial, IntermediateWorksFromARecipeOrAnItem) {
    // The rounds build on each other: the first starts without items, and the item it leaves
    // behind is what the second starts with.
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
    // The cloak is the only item, so slot 3 is empty, and a raider without a gear category is only
    // half a choice; neither may start the lesson.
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
        // With the 450 ms after each tap this makes 950 ms since the last one, too early for the
        // lesson; 150 ms more make 1100 ms, and it must show. Of two taps the second counts, as
        // the first is already 1400 ms old here.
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
    // The decrement in the body hands out gear levels 5, 4 and 3, for melee, ranged and spell in
    // turn.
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
        // Not use(), since equipping starts the lesson, and use() would wait for a free screen
        // without doing what the lesson asks.
        touch(equipItem);
        playThrough();
        ASSERT_TRUE(waitForScene("code.mainMenu"));

        // The first visit only announces fusion and ends in the main menu; the lesson itself takes
        // place in this second one.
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
    // In the order of the flags below: the first round equips from slot 0 and completes the lesson
    // for stop, the second the one for repeat, the third the one for loop.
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
        // Has to follow the base SetUp(), which sets this flag to pending and so keeps the arrow
        // off.
        player().tutorials.markDone(Tutorial::inventoryInstructionArrow);
        player().highestNormalDungeonCompleted = 4;
    }
};

TEST_F(BackpackArrow, LeadsThroughEveryRecipeToTheNextDungeon) {
    inventory().recipes.assign(8, {model::DungeonKind::normal, 4});
    inventory().platinum = 20;
    open();
    // Only OK, NEXT and the arrow are followed here, so if they stop leading onwards the turn
    // limit ends the test.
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

    // While the guide is pending, the dungeon menu opens with it and not on the special dungeons;
    // once it is done, the menu opens on the special dungeons without a guide.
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

/// A number that an arrow points at, watched through the arrow's whole bob at every window shape.
class ArrowOverNumber : public BackpackArrow, public testing::WithParamInterface<host::PixelSize> {
protected:
    void SetUp() override {
        // The size must be set before the base SetUp() takes the game past its title.
        options.game.size = GetParam();
        BackpackArrow::SetUp();
    }

    /// The pixels that differ by more than `threshold` in some channel.
    static std::vector<bool> differing(const host::Bitmap& a, const host::Bitmap& b, int threshold) {
        // Both pictures must have the same size, as the index runs over `a` alone. A difference
        // equal to the threshold does not count.
        std::vector<bool> changed(a.pixels.size());
        for (std::size_t index = 0; index < a.pixels.size(); ++index) {
            const host::Pixel& p = a.pixels[index];
            const host::Pixel& q = b.pixels[index];
            changed[index] = host::levelsApart(p, q) > threshold;
        }
        return changed;
    }

    static void setShown(const std::vector<Node*>& nodes, bool shown) {
        for (Node* node : nodes) {
            node->isVisible = shown;
        }
    }

    /// For each twentieth of the bob, how many pixels of the number change under the arrow, and how many pixels that
    /// the arrow changes touch the number or its outline.
    std::vector<std::pair<int, int>> watch(Node& arrow, const std::vector<Node*>& number) {
        // Three pictures without the arrow: the full number, only its outline and shadows, and no
        // number at all. Their differences tell the digits' fill from the number as a whole.
        setShown({&arrow}, false);
        const host::Bitmap plain = driver().screenshot();
        std::vector<Node*> fill;
        // The cast is unchecked, so `number` may hold only text nodes, which is what textsIn()
        // returns.
        std::ranges::copy_if(number, std::back_inserter(fill),
                             [](Node* layer) { return !static_cast<engine::Text*>(layer)->isDecoration; });
        setShown(fill, false);
        const host::Bitmap unfilled = driver().screenshot();
        setShown(number, false);
        const host::Bitmap bare = driver().screenshot();
        setShown(number, true);
        setShown({&arrow}, true);
        // The digits' own colour, where it is drawn whole; and the number with its outline, and a pixel round it.
        const std::vector<bool> filled = differing(plain, unfilled, 40);
        const std::vector<bool> drawn = differing(plain, bare, 16);
        std::vector<bool> inside(drawn.size());
        std::vector<bool> near(drawn.size());
        const int width = plain.size.width;
        const int height = plain.size.height;
        // Looks at the 3 by 3 pixels round each one: `inside` needs all nine filled, `near` just
        // one drawn. Of an upright stroke 3 pixels wide only the middle column is inside, so the
        // edges of a digit do not count as covered.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                bool isSurrounded = true;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // At the border the neighbour is clamped into the picture: for x = 0 and
                        // dx = -1 it is column 0 again.
                        const std::size_t by = static_cast<std::size_t>(std::clamp(y + dy, 0, height - 1)) * width +
                                               std::clamp(x + dx, 0, width - 1);
                        isSurrounded = isSurrounded && filled[by];
                        near[at] = near[at] || drawn[by];
                    }
                }
                inside[at] = isSurrounded;
            }
        }
        std::vector<std::pair<int, int>> seen;
        // Twenty steps of 50 ms make one second, a whole bob.
        for (int step = 0; step < 20; ++step) {
            const std::vector<bool> changed = differing(driver().screenshot(), plain, 24);
            int covered = 0;
            int touching = 0;
            for (std::size_t index = 0; index < changed.size(); ++index) {
                covered += inside[index] && changed[index];
                touching += near[index] && changed[index];
            }
            seen.emplace_back(covered, touching);
            wait(50ms);
        }
        return seen;
    }

    /// The layers of the texts, each with its outline and shadows: those that read `text`, or with none given every
    /// number.
    std::vector<Node*> textsIn(Group& group, std::optional<std::string_view> text = std::nullopt) {
        std::vector<Node*> found;
        for (const Ref<Node>& child : group.children()) {
            const Ref<engine::Text> shown = child.as<engine::Text>();
            // Digits only: 12 is a number, while x2, 1.5 and an empty text are not.
            const auto isNumber = [](std::string_view each) {
                return !each.empty() && std::ranges::all_of(each, [](char letter) { return std::isdigit(letter); });
            };
            if (shown && (text ? shown->text() == *text : isNumber(shown->text()))) {
                found.push_back(child.get());
            } else if (child->asGroup()) {
                std::ranges::copy(textsIn(*child->asGroup(), text), std::back_inserter(found));
            }
        }
        return found;
    }

    // Returns the group that holds the arrow's picture, so hiding it also hides whatever else that
    // group draws. It searches in the same order as arrowTip(), so both find the same arrow; null
    // if there is none.
    Node* arrowIn(Group& group) {
        for (const Ref<Node>& child : group.children()) {
            const Ref<Image> image = child.as<Image>();
            if (image && image->picture().ends_with("/arrow.png")) {
                return &group;
            }
            if (Node* arrow = child->asGroup() ? arrowIn(*child->asGroup()) : nullptr) {
                return arrow;
            }
        }
        return nullptr;
    }
};

TEST_P(ArrowOverNumber, TheIdleArrowLeavesEveryNumberItPassesOverReadable) {
    // An item slot of the first column, one of the last and the string slot, where the arrow turns the other ways,
    // and the recipe slot.
    struct Target {
        std::string name;
        BackpackControl control;
        std::function<void()> setUp;
        /// The arrow first leads to the item, and from there to the control.
        bool opensTheItem = false;
    };
    const std::vector<Target> targets{
        {"the string slot", LootDrop::string,
         [&] {
             InventoryItem item = gear(melee, 12, false);
             item.ingredients = {{LootDrop::string, 2}};
             inventory().items = {item};
             inventory().gold = 100000;
         },
         true},
        {"an item", ItemSlot{0}, [&] { inventory().items = {gear(melee, 12)}; }},
        {"an item of the last column", ItemSlot{4},
         [&] {
             inventory().items.assign(4, gear(cloak, 1, false));
             inventory().items.push_back(gear(melee, 12));
         }},
        {"the recipe slot", LootDrop::recipe,
         [&] {
             inventory().items.assign(3, gear(cloak, 1, false));
             inventory().recipes.resize(3);
         }},
    };
    for (const auto& [target, control, setUp, opensTheItem] : targets) {
        setUp();
        // Weaker than the level 12 weapon of the first three targets, which makes that one worth
        // pointing at.
        wear(melee, 3);
        open();
        wait(1100ms);
        if (opensTheItem) {
            ASSERT_TRUE(obey()) << target;
            wait(3s);
        }
        const std::optional<Vec2> tip = arrowTip();
        const std::optional<Vec2> slot = scene()->locate(control);
        // Without this, an arrow elsewhere on the screen would pass the pixel check for nothing.
        ASSERT_TRUE(tip && slot && Box::around(*slot, {64, 64}).contains(*tip)) << target;
        Node* arrow = arrowIn(ui().stage.root());
        // The number of the slot it points into, and the counts of the slots round it.
        const std::vector<Node*> numbers = textsIn(ui().stage.root());
        ASSERT_TRUE(arrow && numbers.size() > 10) << target;
        // `touching` is not checked here: the idle arrow may cross a number's outline as long as
        // the inside of the digits stays free.
        for (const auto& [covered, touching] : watch(*arrow, numbers)) {
            EXPECT_EQ(covered, 0) << "pixels of a number hidden by the arrow over " << target;
        }
        ui().gotoScene(kit::scenes::mainMenu, kit::Change::back);
        ASSERT_TRUE(waitForScene("code.mainMenu"));
    }
}

TEST_P(ArrowOverNumber, ALessonsArrowKeepsClearOfTheNumberItExplains) {
    open();
    const std::vector<std::pair<void (*)(GameUi&, Group&), std::string>> pictures{{pictures::gearLevelNumber, "2"},
                                                                                  {pictures::bestGearLevelNumber, "3"},
                                                                                  {pictures::heldNumber, "4"},
                                                                                  {pictures::neededNumber, "5"}};
    for (const auto& [draw, shown] : pictures) {
        // Draws the lesson's picture straight onto the stage, so that no lesson has to be played
        // up to it.
        const Ref<Group> picture = ui().stage.root().addGroup({192, 340});
        draw(ui(), *picture);
        Node* arrow = arrowIn(*picture);
        std::vector<Node*> number = textsIn(*picture, shown);
        ASSERT_TRUE(arrow && !number.empty()) << shown;
        // Stricter than for the idle arrow: even the outline and the pixel round it must stay
        // untouched.
        for (const auto& [covered, touching] : watch(*arrow, number)) {
            EXPECT_EQ(covered, 0) << shown;
            EXPECT_EQ(touching, 0) << "the arrow touches the " << shown;
        }
        picture.remove();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ArrowOverNumber,
                         testing::Values(host::PixelSize{384, 680}, host::PixelSize{540, 960},
                                         host::PixelSize{720, 1600}, host::PixelSize{540, 1260},
                                         host::PixelSize{768, 1024}));

}  // namespace
}  // namespace backpack
