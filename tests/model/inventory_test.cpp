/*
 * Checks the inventory counters and the gear advice built on them, on a new player's record.
 * Recipes are kept as a list that remembers each one's origin, so adding reads the last dungeon
 * entered and removing works from the front, while other loot is a plain number. The advice
 * functions compare the items held with the gear worn and the ingredients in hand.
 */
#include "model/gear_advice.h"
#include "model/inventory_counters.h"
#include "model/record_fixture.h"

namespace model {
namespace {

using testing::ElementsAre;
using Belongings = RecordTest;

TEST_F(Belongings, RecipesRememberWhereTheyWereWonAndLeaveOldestFirst) {
    player.highestNormalDungeonCompleted = 4;
    player.lastDungeonEntered = {DungeonKind::normal, 7};
    addItemToInventory(player, LootDrop::recipe, 3);
    // Naming a kind replaces only the kind: the dungeon number, 7, still comes from the last
    // dungeon entered.
    addItemToInventory(player, LootDrop::recipe, 1, DungeonKind::toll);
    player.lastDungeonEntered = {DungeonKind::special, 2};
    addItemToInventory(player, LootDrop::recipe);
    // The list holds three recipes of normal 7, one of toll 7 and one of special. Taking two from
    // the front leaves one normal. The special one carries 5, one more than the four normal
    // dungeons completed, and not the 2 that was entered.
    removeItemFromInventory(player, LootDrop::recipe, 2, log);
    EXPECT_THAT(player.inventory.recipes,
                ElementsAre(UnopenedRecipe{DungeonKind::normal, 7}, UnopenedRecipe{DungeonKind::toll, 7},
                            UnopenedRecipe{DungeonKind::special, 5}));
    EXPECT_TRUE(logged.empty());
}

TEST_F(Belongings, TakingMoreThanIsHeldLeavesNothingAndIsLogged) {
    for (const LootDrop counter : {LootDrop::platinum, LootDrop::recipe, LootDrop::rock}) {
        addItemToInventory(player, counter, 3);
        EXPECT_EQ(player.inventory.count(counter), 3);
        // Taking 5 from 3 stops at 0 and does not go to -2; each of the three kinds logs one line.
        removeItemFromInventory(player, counter, 5, log);
        EXPECT_EQ(player.inventory.count(counter), 0);
    }
    ASSERT_EQ(logged.size(), 3U);
    EXPECT_EQ(logged[2], "The Player doesn't have enough of rockin their inventory to remove that many.");
}

TEST_F(Belongings, TheLowestWeaponIgnoresThoseBelowLevelThree) {
    worn(GearCategory::melee).gearLevel = 2;
    EXPECT_FALSE(findLowestWeapon(player));
    worn(GearCategory::ranged).gearLevel = 5;
    worn(GearCategory::spell).gearLevel = 5;
    // The melee weapon at level 2 is passed over although it is the lowest. Ranged and spell tie
    // at 5, and the tie goes to green.
    EXPECT_THAT(findLowestWeapon(player), testing::Optional(testing::FieldsAre(5, Raider::green)));
}

TEST_F(Belongings, AdviceNeedsAnItemThatIsBetterAndWithinReach) {
    InventoryItem& cloak = player.inventory.items.emplace_back(gear(GearCategory::cloak, 2));
    cloak.ingredients = {{LootDrop::iron, 3}, {LootDrop::bone, 1}};
    player.inventory.iron = 1;
    player.inventory.bone = 4;
    // Of three iron one is held, so two are missing. Bone is covered, and what is covered is not
    // listed.
    EXPECT_THAT(checkForIngredientsToCraft(cloak, player),
                testing::FieldsAre(false, 2, Ingredients{{LootDrop::iron, 2}}));
    EXPECT_FALSE(doesPlayerHaveBetterCraftableItem(player));

    player.inventory.iron = 3;
    EXPECT_TRUE(doesPlayerHaveBetterCraftableItem(player));
    EXPECT_FALSE(doesPlayerHaveBetterCraftedItem(player));
    cloak.crafted = true;
    EXPECT_TRUE(doesPlayerHaveBetterCraftedItem(player));

    // Gear of the same level as the cloak is not worse than it, so neither advice is given.
    worn(GearCategory::cloak).gearLevel = 2;
    EXPECT_FALSE(doesPlayerHaveBetterCraftableItem(player));
    EXPECT_FALSE(doesPlayerHaveBetterCraftedItem(player));
}

}  // namespace
}  // namespace model
