/*
 * Chooses the lesson that a visit to the backpack opens with and reshapes the player's inventory
 * to suit it. prepareTutorial tries basics, then intermediate, then fusion, and returns the first
 * that is due. For basics the real inventory is parked in inventorySave and a small lent one
 * stands in for it. Finishing and abandoning both merge the two through restoreOwnInventory, so
 * the parked copy has to exist until one of them runs. The checks after equipping and for the
 * arrow reminder only read the record.
 */
#include "model/backpack/lessons.h"

#include <utility>

#include "model/gear_advice.h"
#include "model/inventory_counters.h"

namespace model {
namespace {

constexpr UnopenedRecipe lessonRecipe{.type = DungeonKind::special, .quality = 1};
constexpr int lowestAnnouncedWeapon = 3;
/// A shorter pattern that stops is too plain to explain.
constexpr std::size_t shortestBasicPattern = 4;
constexpr Range arrowReminderDungeons{5, 10};

/// The worn gear is the player's own throughout, and whatever the tutorial made or took off stays with them.
void restoreOwnInventory(PlayerInfo& player) {
    // value() throws when nothing is parked, so callers must have a parked inventory. The lent
    // counters and unused recipes are dropped with the local.
    Inventory lent = std::exchange(player.inventory, std::move(player.inventorySave.value()));
    // Moving out of an optional leaves it engaged. Without the reset, abandonBasicsTutorial would
    // still take the emptied inventory for a parked one.
    player.inventorySave.reset();
    player.inventory.items.insert(player.inventory.items.begin(), lent.items.begin(), lent.items.end());
    // The lent inventory began with a copy of the worn gear, so this set holds the same pieces
    // plus any swaps made during the lesson, and replaces the parked set.
    player.inventory.equipped = std::move(lent.equipped);
}

void useTutorialInventory(PlayerInfo& player) {
    // An inventory that is still parked is the real one, and must not be parked over.
    abandonBasicsTutorial(player);
    // Just one recipe and one each of gold, bone and iron.
    Inventory lent{.recipes = {lessonRecipe}, .gold = 1, .bone = 1, .iron = 1, .equipped = player.inventory.equipped};
    player.inventorySave = std::exchange(player.inventory, std::move(lent));
}

/// Two items that together raise the weakest weapon by one fusion level.
bool grantFusionFodder(PlayerInfo& player, const GearCatalogue& gear, const Tuning& tuning) {
    const std::optional<LowestWeapon> weapon = findLowestWeapon(player);
    if (!weapon) {
        return false;
    }
    // The two levels add up to twice the weapon's: a weapon of level 4 gets items of levels 5 and
    // 3, one of level 5 gets two of level 5.
    const int spread = weapon->gearLevel % 2 == 0 ? 1 : 0;
    for (InventoryItem fodder : {gear.getInventoryItem(weapon->gearLevel + spread, GearCategory::lightArmor, tuning),
                                 gear.getInventoryItem(weapon->gearLevel - spread, GearCategory::itemGreen, tuning)}) {
        // Marked as crafted only where the tuning bars uncrafted items from fusion, so the pair
        // can be used under either setting.
        fodder.crafted = !tuning.inputVars.canFuseUncraftedItems;
        // Inserting at the front reverses the pair: the green item ends up ahead of the light
        // armor.
        player.inventory.items.insert(player.inventory.items.begin(), std::move(fodder));
    }
    return true;
}

bool isFusionDue(const PlayerInfo& player, const Tuning& tuning) {
    return player.tutorials.isPending(Tutorial::inventoryFusion1) &&
           player.nextNormalDungeon() >= tuning.inputVars.itemFusionAvailible;
}

}  // namespace

std::optional<BackpackLesson> prepareTutorial(PlayerInfo& player, bool notEnoughSpace, const GearCatalogue& gear,
                                              const Tuning& tuning) {
    if (player.tutorials.isPending(Tutorial::inventoryBasics1)) {
        useTutorialInventory(player);
        return BackpackLesson::basics;
    }
    // A full backpack brings this lesson forward, before the dungeon that would otherwise start
    // it.
    if (player.tutorials.isPending(Tutorial::inventoryIntermediate) &&
        (notEnoughSpace || player.nextNormalDungeon() >= tuning.inputVars.showSecondInventoryTutorial)) {
        // The lesson gets a recipe only when there is neither an item nor a recipe to work with.
        if (player.inventory.items.empty() && player.inventory.recipes.empty()) {
            player.inventory.recipes = {lessonRecipe};
        }
        return BackpackLesson::intermediate;
    }
    // The order matters, since granting changes the inventory and may only happen once fusion is
    // due. The flag stays pending here, so another call while it is due adds another pair. Without
    // a weapon to raise, nothing is granted and no lesson opens.
    if (isFusionDue(player, tuning) && grantFusionFodder(player, gear, tuning)) {
        return BackpackLesson::fusion;
    }
    return std::nullopt;
}

void finishBasicsTutorial(PlayerInfo& player) {
    restoreOwnInventory(player);
    // Must follow the restore: platinum added earlier would land in the lent counters and be lost
    // with them.
    addItemToInventory(player, LootDrop::platinum);
    player.tutorials.markDone(Tutorial::dungeon4);
}

void abandonBasicsTutorial(PlayerInfo& player) {
    if (!player.inventorySave) {
        return;
    }
    restoreOwnInventory(player);
    for (const Tutorial flag : allOf<Tutorial>) {
        // Relies on the enumerators from inventoryBasics1 to inventoryBasics9 standing together in
        // declaration order; a flag declared among them would be reset too.
        if (flag >= Tutorial::inventoryBasics1 && flag <= Tutorial::inventoryBasics9) {
            player.tutorials.markPending(flag);
        }
    }
}

std::optional<BackpackLesson> lessonAfterEquip(const InventoryItem& item, const PlayerInfo& player,
                                               const Tuning& tuning) {
    if (item.type != GearType::weapon) {
        return std::nullopt;
    }
    // Comes before the pattern lessons, so a weapon of level 3 or more announces fusion first and
    // its pattern is left for a later equip.
    if (item.gearLevel >= lowestAnnouncedWeapon && isFusionDue(player, tuning)) {
        return BackpackLesson::fusionAnnouncement;
    }
    const auto ifPending = [&](Tutorial flag, BackpackLesson lesson) {
        return player.tutorials.isPending(flag) ? std::optional(lesson) : std::nullopt;
    };
    // The ending is tested before the length, so a short repeating pattern still gets its lesson.
    // Once that lesson is done the answer is nothing, not the basic lesson.
    if (item.hitPattern.end == PatternEnd::repeat) {
        return ifPending(Tutorial::tilePatternRepeat, BackpackLesson::weaponRepeat);
    }
    if (item.hitPattern.end == PatternEnd::loop) {
        return ifPending(Tutorial::tilePatternLoop, BackpackLesson::weaponLoop);
    }
    if (item.hitPattern.hits.size() >= shortestBasicPattern) {
        return ifPending(Tutorial::tilePatternBasic, BackpackLesson::weaponBasic);
    }
    return std::nullopt;
}

bool isArrowReminderDue(const PlayerInfo& player) {
    // Both ends count: dungeons 5 and 10 are in, 4 and 11 are out.
    return player.tutorials.isDone(Tutorial::inventoryInstructionArrow) &&
           player.highestNormalDungeonCompleted >= arrowReminderDungeons.low &&
           player.highestNormalDungeonCompleted <= arrowReminderDungeons.high;
}

}  // namespace model
