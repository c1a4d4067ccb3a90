/*
 * Plays the loot screen with timed waits and simulated taps, then checks what it shows, what it
 * saves and where it leads. A test sets the player's lessons and progress first, then calls win,
 * which passes through the base menu, marks the chest level's id and enters the loot scene with a
 * list of containers. The tap helpers then open them, each waiting for a touch target because the
 * screen takes no taps while something is opening. What is on screen is read back from the stage
 * tree by part of a picture's path. The last test needs no screen and loads the texts directly.
 */
#include <algorithm>

#include "engine/stage.h"
#include "kit/texts.h"
#include "model/catalogue/loot_rolls.h"
#include "support/screen_test.h"

namespace {

using engine::Vec2;
using model::LootBag;
using model::Tutorial;
using testing::ElementsAre;

constexpr Vec2 openingPoint{192, 300};
// Three of these, won together with a recipe bag and a LootBag{0}, raise the player's gold by 3 in
// the first test.
constexpr LootBag goldBag{8};
constexpr LootBag recipeBag{9};
// The type is left at its default. The recipe won here is expected as normal, dungeon 1.
constexpr model::LevelId chestLevel{.dungeon = 1, .level = 3};

class LootDropTest : public support::ScreenTest {
protected:
    // A test that calls kill() and wants a new win repeats these three steps itself, as the tall
    // screen test does.
    LootDropTest() {
        skipTitle();
        player().lastDungeonEntered = chestLevel;
        learnUpTo(Tutorial::inventoryFusion3);
    }

    /// Every lesson before this one is done, and the rest are still to come.
    void learnUpTo(Tutorial next) {
        // The loop below can add marks but not take them away, so the set is emptied first.
        // Without this, learnUpTo(Tutorial::dungeon2) would keep the later lessons that the
        // constructor has already marked done.
        player().tutorials = {};
        for (const Tutorial flag : model::allOf<Tutorial>) {
            if (flag < next) {
                player().tutorials.markDone(flag);
            }
        }
    }

    // Pass std::nullopt for justCleared to enter without a result, true for a first clear and
    // false for a repeat. An ASSERT that fails in here leaves this helper but not the calling
    // test, which runs on with the failure recorded.
    void win(std::vector<model::LootContainer> loot, std::optional<bool> justCleared = true) {
        ui().gotoScene(kit::scenes::baseMenuNothing, kit::Change::forward);
        ASSERT_TRUE(waitForScene("code.baseMenuNothing"));
        // As the battle does, on the level's own id.
        model::LevelId& id = findLevel(player(), chestLevel)->id;
        // The reference points into the player's own level, so both marks become part of the saved
        // game and can be read back after a restart.
        id.justCleared = justCleared;
        id.tries = 2;
        ui().gotoScene(kit::scenes::lootDropA, kit::Change::fromDungeon, {.levelId = id, .loot = std::move(loot)});
    }

    void waitForTarget() {
        ASSERT_TRUE(waitUntil([&] { return !driver().targets().empty(); }));
    }

    // Needs exactly one target before the tap and none straight after it. A second call therefore
    // has to wait until the screen is ready again, which waitForTarget does.
    void tapOpeningPoint() {
        waitForTarget();
        ASSERT_EQ(driver().targets().size(), 1u);
        tap(openingPoint);
        ASSERT_THAT(driver().targets(), testing::IsEmpty());
    }

    void acceptLesson(const std::string& key) {
        ASSERT_TRUE(waitForText(ui().texts.tutorialLine(key, 1).value())) << key;
        wait(300ms);
        EXPECT_EQ(driver().targets().size(), 1u) << "only OK takes a tap during " << key;
        tapText("OK");
        wait(300ms);
    }

    // Two taps are enough for more than two containers: the test below opens five bags with them.
    // The text waited for marks the end of the opening, when the exits can be checked.
    void openEverything() {
        tapOpeningPoint();
        tapOpeningPoint();
        ASSERT_TRUE(waitForText("\nCheck "));
    }

    /// The pictures whose path holds `name` that show, back to front.
    std::vector<const engine::Image*> picturesOf(std::string_view name) {
        std::vector<const engine::Image*> pictures;
        // A lambda cannot name itself, so it is handed to itself as the first argument in order to
        // recurse.
        const auto collect = [&](const auto& self, engine::Node& node) -> void {
            if (const auto* image = dynamic_cast<const engine::Image*>(&node)) {
                if (image->isShown() && image->picture().find(name) != std::string_view::npos) {
                    pictures.push_back(image);
                }
            } else if (const engine::Group* group = node.asGroup()) {
                // Visiting children in stored order gives the back to front order that callers
                // rely on when they take front() or back().
                for (const auto& child : group->children()) {
                    self(self, *child);
                }
            }
        };
        collect(collect, engine().stage().root());
        return pictures;
    }

    // Rounded to whole units so that ElementsAre can compare places exactly, in content
    // coordinates.
    std::vector<Vec2> placesOf(std::string_view name) {
        std::vector<Vec2> places;
        for (const engine::Image* image : picturesOf(name)) {
            places.push_back({std::round(image->localToContent().x), std::round(image->localToContent().y)});
        }
        return places;
    }

    std::vector<double> turnsOf(std::string_view name) {
        std::vector<double> turns;
        for (const engine::Image* image : picturesOf(name)) {
            turns.push_back(image->rotation);
        }
        return turns;
    }

    // An exit counts when its label is on screen and a touch target covers the label's centre, so
    // a label that is shown but locked is left out. Results follow the order of the list below,
    // and expected values must keep that order.
    std::vector<std::string> usableExits() {
        std::vector<std::string> exits;
        for (const char* label : {"DUNGEON", "BACKPACK", "STORE", "CANCEL"}) {
            const auto text = findText(label);
            if (text &&
                std::ranges::any_of(driver().targets(), [&](auto box) { return box.contains(text->centre()); })) {
                exits.emplace_back(label);
            }
        }
        return exits;
    }
};

TEST_F(LootDropTest, TheWinIsSavedBeforeAnythingIsOpened) {
    const int gold = player().inventory.gold;
    win({goldBag, goldBag, recipeBag, LootBag{0}, goldBag});
    // Nothing has been tapped yet, so whatever survives the restart was saved on entering the loot
    // scene.
    kill();

    skipTitle();
    EXPECT_EQ(player().inventory.gold, gold + 3);
    EXPECT_THAT(player().inventory.recipes, ElementsAre(model::UnopenedRecipe{model::DungeonKind::normal, 1}));
    EXPECT_FALSE(hasChest(*findLevel(player(), chestLevel)));
    EXPECT_EQ(findLevel(player(), chestLevel)->monsters.size(), 3u);
    EXPECT_EQ(findLevel(player(), chestLevel)->id.justCleared, true) << "the win's note is kept with the level";
    EXPECT_EQ(findLevel(player(), chestLevel)->id.tries, 2);
}

TEST_F(LootDropTest, OnlyARealResultIsReported) {
    const auto& events = device().analytics.events;
    win({goldBag}, std::nullopt);
    EXPECT_THAT(events, testing::IsEmpty());

    player().dungeonTimes[chestLevel.type][chestLevel.dungeon][chestLevel.level] = 61234ms;
    win({goldBag}, true);
    // `events` is a reference to the device's own list. Emptying it here makes front() below the
    // first event of the second win and not of the first.
    const auto firstClear = std::exchange(device().analytics.events, {});
    win({goldBag}, false);
    ASSERT_FALSE(firstClear.empty() || events.empty());
    EXPECT_NE(firstClear.front().name, events.front().name);
}

TEST_F(LootDropTest, TheRowMakesRoomForEachKindOfContainer) {
    win({goldBag, goldBag, model::getChest(3, false), goldBag});
    // The waits add up. At 1830 ms the chest stands 181 right of the middle, at x 373; at 3030 ms
    // the last bag stands 213 right of it, at x 405.
    wait(1830ms);
    EXPECT_THAT(placesOf("global/chests"), ElementsAre(Vec2{192 + 181, 515}));
    wait(1200ms);
    EXPECT_THAT(placesOf("global/loot"), ElementsAre(openingPoint, Vec2{192, 515}, Vec2{192 + 213, 515}));
}

TEST_F(LootDropTest, ATallScreenLeavesTheRowAndTheMessageWhereTheyStandOnAShortOne) {
    for (const host::PixelSize size : {host::PixelSize{720, 1600}, host::PixelSize{540, 1260}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        // Set before kill() so that the next start picks up the new size.
        options.game.size = size;
        kill();
        skipTitle();
        player().lastDungeonEntered = chestLevel;
        learnUpTo(Tutorial::inventoryFusion3);
        win({recipeBag, goldBag});
        waitForTarget();
        wait(1s);
        // The opening point may differ with the screen's shape, so it is measured here, while the
        // row must stay at height 515.
        const Vec2 openingPointHere = placesOf("global/loot").front();
        EXPECT_THAT(placesOf("global/loot"), ElementsAre(openingPointHere, Vec2{192, 515}));
        const engine::Box bag = picturesOf("global/loot").back()->contentBounds();
        for (const engine::Image* separator : picturesOf("menu_separator")) {
            // A separator fails when it spans x 192 and the height of its middle also falls inside
            // the bag's box.
            EXPECT_FALSE(separator->contentBounds().contains({192, separator->contentBounds().centre().y}) &&
                         bag.contains({192, separator->contentBounds().centre().y}))
                << "no line runs through the row";
        }

        tap(openingPointHere);
        waitForTarget();
        tap(driver().targets().front().centre());
        ASSERT_TRUE(waitForText("New Recipe Found!"));
        // The expected top is 310 + 198 - 42 = 466, give or take 1, at both sizes.
        const engine::Box message = *findText("New Recipe Found!");
        // The lines start at the top of their 84-high box.
        EXPECT_NEAR(message.top, 310 + 198 - 84 / 2, 1);
        EXPECT_GT(message.top, picturesOf("itemDescriptorBackground").back()->contentBounds().bottom)
            << "the message stands below the picture";
    }
}

TEST_F(LootDropTest, TwoTapsOpenEverythingAndChangeNothing) {
    win({LootBag{0}, recipeBag, goldBag, goldBag, goldBag});
    // A copy taken after the win, when the loot has already been added. Comparing it at the end
    // shows that opening awards nothing a second time.
    const model::Inventory awarded = player().inventory;
    tapOpeningPoint();
    EXPECT_EQ(timesPlayed("chestTouch"), 1);

    waitForTarget();
    // Five bags come to two loot pictures: the three gold bags share one, with the count 3 beside
    // it.
    EXPECT_THAT(placesOf("global/loot"), ElementsAre(Vec2{255, 408}, Vec2{317, 300})) << "the newest kind is rightmost";
    EXPECT_TRUE(hasText("3"));
    tapOpeningPoint();

    ASSERT_TRUE(waitForText("New Recipe Found!"));
    EXPECT_THAT(placesOf("global/loot"), testing::IsEmpty());
    EXPECT_THAT(usableExits(), ElementsAre("DUNGEON", "BACKPACK", "CANCEL"));
    EXPECT_EQ(player().inventory, awarded);
    tapText("BACKPACK");
    EXPECT_TRUE(waitForScene("code.backpack"));
}

TEST_F(LootDropTest, TheRaysStandStillWhileTheScreenLeaves) {
    win({goldBag});
    openEverything();
    const std::vector<double> turning = turnsOf("menus/burst");
    ASSERT_EQ(turning.size(), 2u);
    wait(1s);
    // The rays must be seen turning first, or finding them still later would prove nothing.
    ASSERT_NE(turnsOf("menus/burst"), turning);

    tapText("DUNGEON");
    wait(100ms);
    const std::vector<double> leaving = turnsOf("menus/burst");
    wait(300ms);
    EXPECT_EQ(turnsOf("menus/burst"), leaving);
    EXPECT_TRUE(waitForScene("code.dungeonMenuA"));
}

TEST_F(LootDropTest, EachLessonLeavesOnlyItsOwnWayOn) {
    struct Case {
        Tutorial next;
        int completed;
        int weaponLevel;
        std::string atContainer;
        std::string atEnd;
        std::vector<std::string> exits;
    };
    // An empty string means no lesson at that point. Two lessons appear twice to show their
    // thresholds: inventoryIntermediate waits for the second completed dungeon, and
    // inventoryFusion1 for a weapon at gear level 3.
    const Case cases[]{
        {Tutorial::dungeon2, 0, 1, "loot1", "loot2", {"DUNGEON"}},
        {Tutorial::dungeon6, 0, 1, "", "loot3", {"DUNGEON"}},
        {Tutorial::inventoryBasics1, 1, 1, "loot4", "loot5", {"BACKPACK"}},
        {Tutorial::inventoryIntermediate, 1, 1, "", "", {"DUNGEON", "BACKPACK", "CANCEL"}},
        {Tutorial::inventoryIntermediate, 2, 1, "", "loot6", {"BACKPACK"}},
        {Tutorial::inventoryFusion1, 3, 2, "", "", {"DUNGEON", "BACKPACK", "CANCEL"}},
        {Tutorial::inventoryFusion1, 3, 3, "", "loot7", {"BACKPACK"}},
    };
    // When the starter pack is offered STORE is the one way on, which none of these cases expects,
    // so the offer time is filled in beforehand.
    player().starterPackOffered = ui().now();
    for (const Case& test : cases) {
        SCOPED_TRACE(nameOf(test.next));
        learnUpTo(test.next);
        player().highestNormalDungeonCompleted = test.completed;
        player().inventory.equipped[model::GearType::weapon][model::Raider::blue].gearLevel = test.weaponLevel;
        win({goldBag});
        if (!test.atContainer.empty()) {
            acceptLesson(test.atContainer);
        }
        openEverything();
        if (!test.atEnd.empty()) {
            acceptLesson(test.atEnd);
        }
        EXPECT_EQ(usableExits(), test.exits);
        // The arrow belongs to the closing lesson: one arrow with it, none without.
        EXPECT_EQ(placesOf("arrow").size(), test.atEnd.empty() ? 0u : 1u);
    }
}

TEST_F(LootDropTest, TheFirstArrowsComeOnlyForAPlayerWhoHesitates) {
    learnUpTo(Tutorial::dungeon2);
    win({model::getChest(3, false)});
    acceptLesson("loot1");
    tapOpeningPoint();
    wait(2s);
    EXPECT_THAT(placesOf("arrow"), testing::IsEmpty());

    // The 600 ms count from the moment the screen is ready for a tap, so the arrow answers to
    // idling and not to the time since the win.
    waitForTarget();
    wait(600ms);
    EXPECT_EQ(placesOf("arrow").size(), 1u);
    tapOpeningPoint();
    EXPECT_THAT(placesOf("arrow"), testing::IsEmpty());
}

TEST_F(LootDropTest, TheOfferLeadsToTheStoreEvenPastALesson) {
    learnUpTo(Tutorial::inventoryIntermediate);
    player().highestNormalDungeonCompleted = player().starterPackShows;
    win({goldBag});
    openEverything();
    EXPECT_TRUE(hasText("Item Available!"));
    EXPECT_THAT(usableExits(), ElementsAre("STORE"));
    EXPECT_EQ(player().starterPackOffered, ui().now() + ui().tuning.purchasedItemsVars.starterPackTime);

    wait(400ms);
    tapText("STORE");
    // The lesson is given two full seconds to turn up late, during and after the change of scene.
    EXPECT_FALSE(waitForText(ui().texts.tutorialLine("loot6", 1).value(), 2s));
    EXPECT_EQ(driver().scene(), "code.itemStore");
}

TEST(LootLessonWords, AMouseClicksWhereAFingerTaps) {
    const struct {
        kit::Texts::Pointer pointer;
        const char* word;
        const char* otherWord;
    } cases[] = {{kit::Texts::Pointer::finger, "Tap", "Click"}, {kit::Texts::Pointer::mouse, "Click", "Tap"}};
    for (const auto& [pointer, word, otherWord] : cases) {
        const kit::Texts texts = kit::Texts::load(DUNMARROW_DATA_DIR "/content/texts/english", {}, pointer);
        for (const char* stem : {"loot1", "loot2"}) {
            EXPECT_THAT(texts.tutorialLine(stem, 2), testing::Optional(testing::HasSubstr(word))) << stem;
        }
        for (int lesson = 1; lesson <= 7; ++lesson) {
            const std::string stem = "loot" + std::to_string(lesson);
            EXPECT_THAT(texts.tutorialLine(stem, 2), testing::Optional(testing::Not(testing::HasSubstr(otherWord))))
                << stem;
        }
    }
}

}  // namespace
