/*
 * Plays the backpack screen through its controls and checks the selection, the texts, the record
 * and the save after each action. An action usually changes the record at the tap and then holds
 * the screen locked while its animation runs, so many tests look at the record first and measure
 * the lock next. An empty list of touch targets stands for a locked screen. The last test gives up
 * fixed steps and taps at random, holding the record to rules that no sequence may break.
 */
#include "model/record_check.h"
#include "screens/backpack/backpack_test.h"
#include "screens/backpack/grid_layout.h"

namespace backpack {
namespace {

class Backpack : public BackpackTest {
protected:
    /// The screen is still locked just before `time` from now, and free just after.
    void expectLockedFor(Time time) {
        // The margin is 70ms on either side: for 3500ms the screen must be locked at 3430ms and
        // free at 3570ms. The call thus uses up the whole lock, and the next tap can follow at
        // once.
        wait(time - 70ms);
        EXPECT_TRUE(driver().targets().empty());
        wait(140ms);
        EXPECT_TRUE(isUnlocked());
    }

    // Compares the whole record, so it has to be asked right after the tap, before anything
    // unsaved changes the player.
    bool isSaved() { return savedPlayer() == player(); }

    int eventsSent(const std::string& name) {
        return static_cast<int>(
            std::ranges::count(device().analytics.events, name, &host::LocalAnalytics::Event::name));
    }
};

TEST_F(Backpack, TapsKeepTheTwoPanelsAndTheFilterFitting) {
    inventory().items = {gear(melee, 5), gear(cloak, 6)};
    open();
    const auto shows = [&](std::optional<std::size_t> item, std::optional<GearCategory> wornOpen,
                           std::optional<Raider> filter) {
        return selection().item == item && selection().worn == wornOpen && selection().filter == filter;
    };

    // Melee belongs to Raider::red and cloak to Raider::blue. Picking slot 1 therefore moves the
    // filter to blue and opens the worn cloak beside the carried one.
    use({ItemSlot{0}, ItemSlot{1}});
    EXPECT_TRUE(shows(1, cloak, Raider::blue));
    EXPECT_TRUE(hasText(inventory().items[1].string.title));
    // A loot counter takes the place of the worn piece and leaves the carried item open.
    use({LootDrop::iron});
    EXPECT_TRUE(shows(1, {}, Raider::blue));
    use({LootDrop::iron, ItemSlot{1}});
    EXPECT_TRUE(shows({}, cloak, Raider::blue));
    // A carried cloak does not fit beside a worn spell, so the item closes. The filter stays
    // because both belong to blue.
    use({ItemSlot{1}, spell});
    EXPECT_TRUE(shows({}, spell, Raider::blue));
    use({ItemSlot{0}, closeRight});
    EXPECT_TRUE(shows(0, {}, Raider::red));
    // With two items carried, slot 4 is empty, and tapping it closes both panels but keeps the
    // filter.
    use({melee, ItemSlot{4}});
    EXPECT_TRUE(shows({}, {}, Raider::red));
    use({ItemSlot{0}, equippedItem});
    EXPECT_TRUE(shows({}, {}, {}));
    EXPECT_TRUE(hasText("Inactive Items") && hasText("Equipped Items"));
}

TEST_F(Backpack, ARecipeBecomesWornGearWithEachStepSavedAtItsTap) {
    inventory().recipes = {{model::DungeonKind::normal, 9}};
    player().highestNormalDungeonCompleted = 9;
    inventory().bone = 14;
    open();

    // Measured before the tap, so that the new item's gear level can be looked for in the place
    // where its slot was.
    const engine::Box firstSlot = engine::Box::around(*scene()->locate(ItemSlot{0}), slotSize);
    touch(LootDrop::recipe);
    EXPECT_TRUE(isSaved());
    // Its pictures are still to come, but its gear level is there at once.
    const std::string gearLevel = std::to_string(inventory().items[0].gearLevel);
    EXPECT_TRUE(std::ranges::any_of(driver().texts(), [&](const engine::ScreenText& shown) {
        return shown.text == gearLevel && firstSlot.contains(shown.box.centre());
    }));
    expectLockedFor(3500ms);

    // One bone more than the 14 carried, so the craft is refused. The same recipe then asks for
    // exactly 14, which is enough.
    inventory().items[0].ingredients = {{LootDrop::bone, 15}};
    touch(craftItem);
    answer("OK");
    EXPECT_FALSE(inventory().items[0].crafted);

    inventory().items[0].ingredients = {{LootDrop::bone, 14}};
    touch(craftItem);
    EXPECT_TRUE(isSaved());
    // At the 300ms for each bone that the craft test below measures, 14 bones would take 2000 +
    // 4200 = 6200ms. The lock is shorter, so it stops growing with large amounts.
    expectLockedFor(5000ms);
    EXPECT_EQ(timesPlayed(kit::fileStem(kit::Fx::recipeCraft01)), 1);

    // The worn piece starts at gear level 1, hence the subtraction. The lock after equipping grows
    // with the gain: a delta of 8 would give 500 + 100 * 9 = 1400ms.
    const int delta = inventory().items[0].gearLevel - 1;
    ASSERT_GT(delta, 4);
    touch(equipItem);
    EXPECT_TRUE(isSaved());
    expectLockedFor(500ms + 100ms * (delta + 1));
    EXPECT_TRUE(hasText("INCREASED") && hasText(fmt::format("+{}", delta)) && hasText(std::to_string(9 + delta)));

    use({openTakenOff, trashItem});
    EXPECT_TRUE(inventory().items.empty());
    EXPECT_EQ(savedPlayer()->inventory.items.size(), 1U) << "trashing does not save";
}

TEST_F(Backpack, CountersKeepTheirPlacesAndAreDrawnInTheOrderOfTheLootSheet) {
    // Each counts as many as its frame on the sheet, plus twenty.
    inventory().recipes.resize(20 + base::numberOf(LootDrop::recipe));
    for (const LootDrop counter : grid::counters) {
        // Recipes are a list whose length is the count, so they were sized above; the other
        // counters are plain numbers reached through a member pointer.
        if (counter != LootDrop::recipe) {
            inventory().*model::counterMember(counter) = 20 + base::numberOf(counter);
        }
    }
    open();

    std::vector<int> drawn;
    for (const engine::ScreenText& shown : driver().texts()) {
        const int count = std::atoi(shown.text.c_str());
        // Text that is not a number reads as 0 and is passed over, as are small numbers elsewhere
        // on the screen. A count drawn twice in a row is taken once.
        if (count > 20 && (drawn.empty() || drawn.back() != count)) {
            drawn.push_back(count);
        }
    }
    EXPECT_THAT(drawn, testing::ElementsAre(23, 24, 25, 26, 27, 28, 29, 30, 31, 32));
    for (std::size_t position = 0; position < grid::counters.size(); ++position) {
        const Vec2 place = *scene()->locate(grid::counters[position]);
        // Places are compared relative to the first counter, so the grid as a whole may move
        // without breaking this.
        EXPECT_EQ(place, *scene()->locate(grid::counters.front()) + grid::placeInGrid(position) - grid::placeInGrid(0));
    }
}

TEST_F(Backpack, TheWordOfAGearLevelChangeLeavesOnlyAWeaponsFusionButton) {
    wear(melee, 3);
    wear(cloak, 3);
    inventory().items = {gear(melee, 5), gear(cloak, 1)};
    open();
    // Level 5 over the worn 3 is a gain; further down, a cloak of level 1 over a worn 3 gives the
    // opposite word.
    use({ItemSlot{0}, equipItem});
    EXPECT_TRUE(hasText("INCREASED"));
    wait(1500ms);
    EXPECT_FALSE(hasText("INCREASED")) << "FUSION LVL can be read again";

    use({ItemSlot{0}, equipItem});
    EXPECT_TRUE(hasText("DECREASED"));
    wait(1500ms);
    EXPECT_TRUE(hasText("DECREASED")) << "the armour's panel has nothing under it";
}

TEST_F(Backpack, ACraftHoldsTheScreenLongerForEachPictureThatFlies) {
    // The lock is 2000ms plus 300ms for each bone: none gives 2000, one 2300, three 2900.
    for (const auto& [bone, lockTime] : {std::pair{0, 2000ms}, {1, 2300ms}, {3, 2900ms}}) {
        InventoryItem recipe = gear(cloak, 3, false);
        recipe.ingredients = bone > 0 ? model::Ingredients{{LootDrop::bone, bone}} : model::Ingredients{};
        inventory().items = {recipe};
        inventory().bone = bone;
        open();
        use({ItemSlot{0}});
        touch(craftItem);
        expectLockedFor(lockTime);
        EXPECT_TRUE(inventory().items[0].crafted && hasText("EQUIP"));
        tapText("BACK");
        ASSERT_TRUE(waitForScene("code.mainMenu"));
    }
}

TEST_F(Backpack, GoldIsCountedUpAsItsCoinsFly) {
    inventory().platinum = 2;
    inventory().gold = 500;
    open();
    use({LootDrop::platinum});
    touch(sellItem);
    // The ten gold are in the save at the tap, while the counter still reads 500 and climbs during
    // the lock.
    EXPECT_EQ(savedPlayer()->inventory.gold, 510);
    EXPECT_TRUE(hasText("500"));
    expectLockedFor(2000ms);

    use({LootDrop::gold, buyItem});
    wait(1s);
    EXPECT_TRUE(hasText("520"));
    // The sale before it sent no such event, so the purchase alone accounts for the one.
    EXPECT_EQ(eventsSent("itemBought"), 1);
}

TEST_F(Backpack, RefusalsLeadToTheRightListOfTheShop) {
    inventory().items.assign(5, gear(cloak, 2));
    inventory().recipes.resize(1);
    const model::Inventory before = inventory();
    open();
    use({LootDrop::rock});
    touch(buyItem);
    EXPECT_TRUE(hasText("Not Enough\nGold."));
    answer("OK");

    use({LootDrop::gold});
    touch(buyItem);
    answer("OK");
    ASSERT_TRUE(waitForScene("code.itemStore"));
    EXPECT_EQ(itemStore->itemsToLoad, kit::ShopList::currency);

    open();
    touch(LootDrop::recipe);
    // The back key does not dismiss the question, as OK can still be answered afterwards.
    driver().key(engine::Key::back);
    answer("OK");
    ASSERT_TRUE(waitForScene("code.itemStore"));
    EXPECT_EQ(itemStore->itemsToLoad, kit::ShopList::items);
    // Three refusals later nothing has been spent, and the recipe that could not be unpacked is
    // still there.
    EXPECT_EQ(inventory(), before);
    EXPECT_EQ(eventsSent("playerInventory"), 2);
}

TEST_F(Backpack, FusionSlotsFillCloseUpAndAreConsumed) {
    wear(melee, 10);
    inventory().items = {gear(melee, 2), gear(cloak, 9), gear(cloak, 30), gear(cloak, 8), gear(cloak, 7)};
    open();
    use({ItemSlot{0}, fusionItem, ItemSlot{2}, ItemSlot{1}, ItemSlot{3}, ItemSlot{4}});
    // The entries are positions in the inventory, in the order of choosing. The item that was open
    // when fusion began comes first, and the fourth tap finds no free slot and plays the failure
    // sound.
    EXPECT_THAT(selection().slotted, testing::ElementsAre(0, 2, 1, 3));
    EXPECT_EQ(timesPlayed(kit::fileStem(kit::Fx::touchFail01)), 1);
    use({model::FusionSlot{1}});
    // Slot 1 held item 2. The later entries move up, so no gap is left between the slots.
    EXPECT_THAT(selection().slotted, testing::ElementsAre(0, 1, 3));
    EXPECT_TRUE(hasText("FUSION LVL 2"));

    touch(fuseItems);
    expectLockedFor(2010ms);
    EXPECT_EQ(worn(melee).experience, 20);
    // Three of the five items were slotted and are used up. The worn melee takes the experience
    // and is not among them.
    EXPECT_EQ(inventory().items.size(), 2U);
    EXPECT_TRUE(isSaved());
}

TEST_F(Backpack, EveryWayOutOfFusionModeTakesGoAway) {
    inventory().items = {gear(cloak, 9)};
    open();
    for (const BackpackControl& exit : std::initializer_list<BackpackControl>{
             closeRight, equippedItem, fusionItem, melee, Raider::red, LootDrop::recipe, ItemSlot{3}}) {
        // Leaving through equippedItem clears the filter, so it is set again for the exits that
        // follow it in the list.
        if (!selection().filter) {
            use({Raider::red});
        }
        use({itemRed, melee, fusionItem, ItemSlot{0}, exit});
        EXPECT_FALSE(selection().fusionActive || scene()->locate(fuseItems)) << exit.index();
        EXPECT_FALSE(findText("FUSION LVL 2") || findText("FUSION LVL 3"));
    }
    // The cloak was slotted on each round, and leaving without fusing must not consume it.
    EXPECT_EQ(inventory().items.size(), 1U);
}

TEST_F(Backpack, TheGridKeepsTheSlotsThatItsItemsOutgrewForTheVisit) {
    player().inventorySlotsBase = 5;
    player().inventorySlotsAdditional = 0;
    inventory().items.assign(7, gear(cloak, 3));
    open();
    // Seven items exceed the five slots the player owns, and the grid grows by a full row to ten,
    // slots 0 to 9.
    EXPECT_TRUE(scene()->locate(ItemSlot{9}));
    EXPECT_FALSE(scene()->locate(ItemSlot{10}));
    for (int trashed = 0; trashed < 3; ++trashed) {
        use({ItemSlot{0}, trashItem});
    }
    ASSERT_EQ(inventory().items.size(), 4U);
    // Four items would fit into five slots again, but the grid does not shrink under the player's
    // finger during a visit.
    EXPECT_TRUE(scene()->locate(ItemSlot{9}));
}

TEST_F(Backpack, AnItemDeliveredDuringAVisitGetsItsIcon) {
    open();
    inventory().items.push_back(gear(cloak, 9));
    // The item arrived after the screen was opened, so another control is used first, and slot 0
    // must then respond like any other.
    use({LootDrop::gold, ItemSlot{0}, equipItem});
    EXPECT_EQ(worn(cloak).gearLevel, 9);
}

TEST_F(Backpack, RandomTappingNeverBreaksTheRecordOrLeavesTheScreenLocked) {
    player().highestNormalDungeonCompleted = 12;
    player().tutorials.markDone(Tutorial::inventoryInstructionArrow);
    markPending(Tutorial::tilePatternBasic, Tutorial::tilePatternLoop);
    // A fixed seed makes each run tap the same way, so a failure can be repeated.
    base::Random finger(7);
    // Every piece of gear, carried or worn, by what tells it apart through equipping, crafting and fusing.
    using Piece = std::tuple<std::string, int, GearCategory>;
    const auto gearHeld = [&] {
        std::vector<Piece> pieces;
        for (const GearCategory category : base::allOf<GearCategory>) {
            pieces.emplace_back(worn(category).name, worn(category).gearLevel, category);
        }
        for (const InventoryItem& item : inventory().items) {
            pieces.emplace_back(item.name, item.gearLevel, categoryOf(item));
        }
        // set_difference needs both lists sorted. It also matches equal pieces one for one: two
        // alike before and one after counts as one missing.
        std::ranges::sort(pieces);
        return pieces;
    };
    const auto missingFrom = [](const std::vector<Piece>& from, const std::vector<Piece>& in) {
        std::vector<Piece> missing;
        std::ranges::set_difference(from, in, std::back_inserter(missing));
        return std::ssize(missing);
    };

    for (int visit = 0; visit < 30; ++visit) {
        // Everything is reset except the worn gear, which carries over, so later visits start from
        // what earlier ones equipped and fused.
        inventory() = {.platinum = 2,
                       .gold = 5,
                       .bone = 9,
                       .string = 9,
                       .pelt = 9,
                       .wood = 9,
                       .iron = 9,
                       .equipped = inventory().equipped};
        inventory().recipes.assign(3, {model::DungeonKind::normal, 12});
        for (int count = finger.between(5, 12); count > 0; --count) {
            // Every second item is crafted, so both kinds are on the screen in each visit.
            inventory().items.push_back(
                gear(base::allOf<GearCategory>[finger.between(0, 4)], finger.between(1, 20), count % 2 == 0));
        }
        open();
        use({ItemSlot{0}});

        for (int taps = 0; taps < 400 && scene(); ++taps) {
            const std::vector<Box> targets = driver().targets();
            // The first rows of the screen hold only BACK.
            const Vec2 point = targets.empty() ? Vec2{finger.fraction() * 384, finger.fraction() * 680}
                                               : targets[finger.between(0, std::ssize(targets) - 1)].centre();
            // Worked out before the tap, which may empty the slots. Trashing loses one piece and
            // fusing as many as are slotted; anything else must lose none.
            const auto allowedLoss = scene()->locate(trashItem) == point   ? 1
                                     : scene()->locate(fuseItems) == point ? std::ssize(selection().slotted)
                                                                           : 0;
            const std::vector<Piece> before = gearHeld();
            const auto recipesBefore = std::ssize(inventory().recipes);
            if (point.y > 45) {
                tap(point);
            }
            // The pause ranges from nothing to 450ms, shorter than many locks, so some taps land
            // during an animation and others after it.
            wait(Time(finger.between(0, 450)));
            const std::vector<Piece> after = gearHeld();
            ASSERT_EQ(missingFrom(before, after), allowedLoss);
            // Only an unpacked recipe brings a new piece.
            ASSERT_EQ(missingFrom(after, before), recipesBefore - std::ssize(inventory().recipes));
            ASSERT_EQ(findBrokenInvariant(player()), std::nullopt);
        }
        // Six seconds outlast the longest lock measured in these tests, 5000ms, so a screen
        // without targets after that is stuck.
        ASSERT_TRUE(waitUntil([&] { return !scene() || !driver().targets().empty(); }, 6s));
        ui().gotoScene(kit::scenes::mainMenu, kit::Change::back);
        ASSERT_TRUE(waitForScene("code.mainMenu"));
    }
}

}  // namespace
}  // namespace backpack
