/*
 * Asks the advisor which control the player should press next and compares the answer with the
 * expected one. nextInstruction works from the record and the selection on screen, so a test walks
 * through a sequence by passing the selection that would follow the press just advised. The
 * fixture sets the worn items to gear level 10, which makes the carried levels easy to judge. Two
 * further groups of checks cover when the advisor speaks at all and whether the party is ready for
 * the next dungeon.
 */
#include "model/backpack/advisor.h"

#include "model/record_fixture.h"

namespace model {
namespace {

using enum DescriptorAction;
using enum GearCategory;

class Advisor : public RecordTest {
protected:
    Advisor() {
        for (const GearCategory category : allOf<GearCategory>) {
            worn(category) = gear(category, 10);
        }
    }

    // The reference points into the vector and may dangle after the next carry, so it has to be
    // used at once.
    InventoryItem& carry(GearCategory category, int gearLevel) {
        return inventory.items.emplace_back(gear(category, gearLevel));
    }

    /// Nothing in it is better than what is worn, and a recipe waits.
    void fillWithJunk() {
        // Sorted by level, the positions are 1, 3, 4, 0 and 2, with the levels 2, 3, 4, 5 and 9.
        // The tests that trash or fuse rely on this order. The five items fill the backpack, which
        // is why the recipe cannot be unpacked.
        for (const int gearLevel : {5, 2, 9, 3, 4}) {
            carry(cloak, gearLevel);
        }
        inventory.recipes.resize(1);
    }

    bool advises(const BackpackSelection& selection, std::optional<BackpackControl> control) const {
        return nextInstruction(player, selection, tuning) == control;
    }

    Inventory& inventory = player.inventory;
};

TEST_F(Advisor, PrefersUnpackingToEquippingToCrafting) {
    EXPECT_TRUE(advises({}, std::nullopt));
    // Without ingredients the craft costs nothing, so no material or gold stands in its way.
    carry(spell, 20).ingredients = {};
    EXPECT_TRUE(advises({.item = 0}, craftItem));
    carry(melee, 10).crafted = true;
    // The crafted melee goes first although its level only equals the worn 10 and the spell has
    // 20.
    EXPECT_TRUE(advises({.item = 0}, ItemSlot{1}));
    EXPECT_TRUE(advises({.item = 1}, equipItem));
    inventory.recipes.resize(1);
    EXPECT_TRUE(advises({.item = 1}, LootDrop::recipe));
}

TEST_F(Advisor, FindsTheGoldForTheCheapestCraftAtThePriceOfString) {
    carry(spell, 20).ingredients = {{LootDrop::rock, 9}};
    carry(melee, 11).ingredients = {{LootDrop::string, 1}, {LootDrop::bone, 1}};
    PurchasedItemsVars& prices = tuning.purchasedItemsVars;
    // Bone's own price is left out of the reckoning.
    prices.stringBuyPrice = 3;
    prices.boneBuyPrice = 7;
    // The melee lacks two units, reckoned at the price of string: 2 * 3 = 6 gold, not 3 + 7 = 10.
    // The player is short of that by exactly what one wood brings.
    inventory.gold = 2 * prices.stringBuyPrice - prices.woodSellPrice;
    inventory.wood = 8;
    EXPECT_TRUE(advises({}, std::nullopt)) << "the first eight of a material are not spare";

    // The ninth wood is the first spare one, and selling it closes the gap, so the melee in slot 1
    // becomes worth opening.
    inventory.wood = 9;
    EXPECT_TRUE(advises({}, ItemSlot{1}));
    EXPECT_TRUE(advises({.item = 1}, LootDrop::wood));
    inventory.platinum = 1;
    // Platinum is given up before wood, even with the wood counter already open.
    EXPECT_TRUE(advises({.item = 1, .counter = LootDrop::wood}, LootDrop::platinum));
    EXPECT_TRUE(advises({.item = 1, .counter = LootDrop::platinum}, sellItem));
    inventory.gold += prices.woodSellPrice;
    EXPECT_TRUE(advises({.item = 1, .counter = LootDrop::string}, LootDrop::bone));
    EXPECT_TRUE(advises({.item = 1, .counter = LootDrop::bone}, buyItem));
}

TEST_F(Advisor, MakesRoomByTrashingUntilFusionIsKnown) {
    fillWithJunk();
    EXPECT_TRUE(advises({}, ItemSlot{1}));
    EXPECT_TRUE(advises({.item = 1}, trashItem));
}

TEST_F(Advisor, FeedsTheLowestItemsToTheLeastFusedWeapon) {
    fillWithJunk();
    player.tutorials.markDone(Tutorial::inventoryFusion1);
    // Leaves the ranged weapon as the least fused of the three, so the advice has to lead to it.
    worn(melee).experience = worn(spell).experience = 1000;
    const auto fusing = [](ItemPlaces slotted) {
        return BackpackSelection{.worn = ranged, .filter = Raider::green, .fusionActive = true, .slotted = slotted};
    };

    // The next four checks follow the way to the fusion: leave red, choose green, open the ranged
    // weapon, start fusing.
    EXPECT_TRUE(advises({.worn = melee, .filter = Raider::red}, Raider::red));
    EXPECT_TRUE(advises({}, Raider::green));
    EXPECT_TRUE(advises({.worn = itemGreen, .filter = Raider::green}, ranged));
    EXPECT_TRUE(advises({.worn = ranged, .filter = Raider::green}, fusionItem));
    // With level 2 slotted, the next lowest is level 3 in slot 3. In the check after it, slot 2
    // holds level 9, which is not among the lowest, so the advice is to take it out again;
    // FusionSlot counts the slotted items, not the backpack.
    EXPECT_TRUE(advises(fusing({1}), ItemSlot{3}));
    EXPECT_TRUE(advises(fusing({1, 2}), FusionSlot{1}));
    EXPECT_TRUE(advises(fusing({1, 3, 4, 0}), fuseItems));

    worn(ranged).hitPatterns.resize(4);
    // Four patterns at gear level 10 are complete at 4 * 10 = 40 experience, so one point is
    // missing and two items are already enough. At 40 no weapon has a use for more, and the advice
    // returns to trashing.
    worn(ranged).experience = 39;
    EXPECT_TRUE(advises(fusing({1, 3}), fuseItems)) << "more would be wasted";
    worn(ranged).experience = 40;
    EXPECT_TRUE(advises({.item = 1}, trashItem));
}

TEST_F(Advisor, GivesUpTheLowestOfTheBestWhenNothingElseIsCarried) {
    for (const GearCategory category : {cloak, heavyArmor, lightArmor, itemRed, itemBlue}) {
        // The size is read before the item is added, so the levels run from 12 to 16 and the
        // lowest is in slot 0. They all exceed the worn 10, and the 50 rock keeps them from being
        // crafted.
        InventoryItem& item = carry(category, 12 + static_cast<int>(inventory.items.size()));
        item.crafted = false;
        item.ingredients = {{LootDrop::rock, 50}};
    }
    inventory.recipes.resize(1);
    player.tutorials.markDone(Tutorial::inventoryFusion1);
    worn(melee).experience = worn(spell).experience = 1000;
    // Past four times its gear level, with two levels still to go.
    worn(ranged).hitPatterns.resize(6);
    worn(ranged).experience = 45;
    const auto fusing = [](ItemPlaces slotted) {
        return BackpackSelection{.worn = ranged, .filter = Raider::green, .fusionActive = true, .slotted = slotted};
    };

    EXPECT_TRUE(advises(fusing({}), ItemSlot{0}));
    // One item is enough here, where the junk above was slotted four at a time: the rest are
    // better than what is worn and stay in the backpack.
    EXPECT_TRUE(advises(fusing({0}), fuseItems));
    EXPECT_TRUE(advises(fusing({2}), FusionSlot{0}));
}

TEST_F(Advisor, WaitsUntilTheTutorialsOfTheFirstDungeonsAreOver) {
    struct Case {
        int completed;
        bool knowsTheBasics;
        bool knowsTheIcons;
        bool active;
    };
    // After one dungeon the basics decide and the icons do not matter; after two it is the other
    // way round. With none completed the advisor is silent even when both are known, and with
    // three it speaks even when neither is.
    for (const Case& test : {Case{0, true, true, false}, Case{1, false, true, false}, Case{1, true, false, true},
                             Case{2, true, false, false}, Case{2, false, true, true}, Case{3, false, false, true}}) {
        player.highestNormalDungeonCompleted = test.completed;
        player.tutorials.set(Tutorial::dungeon4, test.knowsTheBasics ? TutorialState::done : TutorialState::pending);
        player.tutorials.set(Tutorial::inventoryIntermediate2,
                             test.knowsTheIcons ? TutorialState::done : TutorialState::pending);
        EXPECT_EQ(isAdvisorActive(player), test.active)
            << test.completed << " " << test.knowsTheBasics << " " << test.knowsTheIcons;
    }
}

TEST_F(Advisor, HasNoOpinionOnReadinessWithoutANextLevel) {
    player.gearLevel = dungeon(DungeonKind::normal, 1).levels[0].gearLevelRequired;
    // Meeting the required level exactly is enough, and one below it is not. Once the level or the
    // whole list is gone the answer is empty, which is different from false.
    EXPECT_EQ(isReadyForNextDungeon(player), true);
    --player.gearLevel;
    EXPECT_EQ(isReadyForNextDungeon(player), false);

    dungeon(DungeonKind::normal, 1).levels.clear();
    EXPECT_EQ(isReadyForNextDungeon(player), std::nullopt);
    player.dungeonLists[DungeonKind::normal].clear();
    EXPECT_EQ(isReadyForNextDungeon(player), std::nullopt);
}

}  // namespace
}  // namespace model
