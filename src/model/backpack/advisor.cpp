/*
 * Looks at the inventory and at what is currently selected on the screen, and answers with a
 * single control to tap. Nothing is remembered between calls: a goal that takes several taps is
 * reached because each call sees the selection left by the last tap and names the next step. The
 * items are first split into those that are the best for their slot and the rest, and the later
 * choices draw on these two sorted lists. Nothing here changes the player, so the advice may be
 * asked for at any time.
 */
#include "model/backpack/advisor.h"

#include <algorithm>
#include <array>

#include "model/backpack/fusion.h"
#include "model/backpack/item_actions.h"
#include "model/gear_advice.h"
#include "model/progress.h"

namespace model {
namespace {

using Advice = std::optional<BackpackControl>;

/// In the order of the grid.
constexpr std::array materialList{LootDrop::bone, LootDrop::string, LootDrop::pelt, LootDrop::wood,
                                  LootDrop::iron, LootDrop::cloth,  LootDrop::rock};
/// Units of each material that do not count as spare.
constexpr int materialReserve = 8;
/// Fodder is offered until the weapon's experience passes this many times its gear level.
constexpr int fusionLevelsToAimFor = 4;

// Serves a single question. It keeps references to its inputs and positions into the item list, so
// the inventory must not change while it exists.
class Advisor {
public:
    Advisor(const PlayerInfo& player, const BackpackSelection& selection, const Tuning& tuning)
        : player_(player), inventory_(player.inventory), selection_(selection), tuning_(tuning) {
        classifyBackpackItems();
    }

    Advice advise() const {
        const bool recipeWaits = !inventory_.recipes.empty();
        if (recipeWaits && hasFreeSlot(player_)) {
            return LootDrop::recipe;
        }
        if (const Advice advice = improveGear()) {
            return advice;
        }
        // Reached with a recipe waiting only when the backpack has no free slot. The check for
        // items protects makeRoom, which reads the last entry of a list that must not be empty.
        return recipeWaits && !inventory_.items.empty() ? makeRoom() : Advice{};
    }

private:
    const InventoryItem& itemAt(std::size_t place) const { return inventory_.items[place]; }

    // Items of equal gear level both count as best, since only a higher level outranks. The stable
    // sort keeps backpack order among equals: levels 5, 8, 8 give places 1, 2, 0.
    void classifyBackpackItems() {
        for (std::size_t place = 0; place < inventory_.items.size(); ++place) {
            (isBestGearLevel(itemAt(place), player_) ? best_ : other_).push_back(place);
        }
        for (ItemPlaces* list : {&best_, &other_}) {
            std::ranges::stable_sort(*list, std::greater{}, [&](std::size_t place) { return itemAt(place).gearLevel; });
        }
    }

    // An item's buttons need the item to be open, so the first call names its slot and the next
    // call, with it selected, names the button.
    BackpackControl withItemOpen(std::size_t place, BackpackControl then) const {
        return selection_.item == place ? then : ItemSlot{place};
    }

    BackpackControl withCounterOpen(LootDrop counter, BackpackControl then) const {
        return selection_.counter == counter ? then : counter;
    }

    // Prefers equipping to crafting and crafting to trading. An empty answer means that no gear
    // can be improved with what the player owns, and lets advise go on to making room.
    Advice improveGear() const {
        if (best_.empty()) {
            return std::nullopt;
        }
        const auto crafted = std::ranges::find_if(best_, [&](std::size_t place) { return itemAt(place).crafted; });
        if (crafted != best_.end()) {
            return withItemOpen(*crafted, DescriptorAction::equipItem);
        }
        // Counts missing units, not their price. On a tie the first one wins, which is the highest
        // gear level because best_ is sorted that way.
        const std::size_t cheapest = std::ranges::min(best_, {}, [&](std::size_t place) {
            return checkForIngredientsToCraft(itemAt(place), player_).totalShortfall;
        });
        const IngredientCheck check = checkForIngredientsToCraft(itemAt(cheapest), player_);
        if (check.canCraft) {
            return withItemOpen(cheapest, DescriptorAction::craftItem);
        }
        // The price of string stands for every material: the advice only has to lead the right way, and each
        // purchase checks its own price.
        const double cost = static_cast<double>(check.totalShortfall) * tuning_.purchasedItemsVars.stringBuyPrice;
        // Wealth includes what platinum and spare materials would bring, so the player is not sent
        // trading for an item that stays out of reach.
        if (estimateWealth() < cost) {
            return std::nullopt;
        }
        return withItemOpen(cheapest, inventory_.gold >= cost ? buyMissing(check.shortfall) : raiseGold());
    }

    double estimateWealth() const {
        const PurchasedItemsVars& prices = tuning_.purchasedItemsVars;
        double wealth = inventory_.gold + static_cast<double>(prices.goldExchangeRate) * inventory_.platinum;
        for (const LootDrop material : materialList) {
            // With a reserve of 8, a stock of 11 counts as 3 spare and a stock of 5 as none, never
            // as a debt.
            const double spare = std::max(inventory_.count(material) - materialReserve, 0);
            wealth += spare * prices.sellPrice(material);
        }
        return wealth;
    }

    // On a tie the material that comes first in the grid wins.
    LootDrop mostPlentifulMaterial() const {
        return std::ranges::max(materialList, {}, [&](LootDrop material) { return inventory_.count(material); });
    }

    // Takes the first missing material in grid order, or the first entry of the shortfall when
    // none of them is in the list. The shortfall must not be empty, as its first entry is read
    // without a check.
    BackpackControl buyMissing(const Ingredients& shortfall) const {
        const auto missing =
            std::ranges::find_if(materialList, [&](LootDrop drop) { return shortfall.contains(drop); });
        return withCounterOpen(missing != materialList.end() ? *missing : shortfall.begin()->first,
                               DescriptorAction::buyItem);
    }

    // Called with too little gold but enough wealth. Without platinum the difference must come
    // from materials above the reserve, so the most plentiful one has units to spare.
    BackpackControl raiseGold() const {
        return withCounterOpen(inventory_.platinum > 0 ? LootDrop::platinum : mostPlentifulMaterial(),
                               DescriptorAction::sellItem);
    }

    /// What the player will miss least, highest gear level first.
    const ItemPlaces& spareItems() const { return other_.empty() ? best_ : other_; }

    BackpackControl makeRoom() const {
        const std::optional<Raider> weakest = findWeakestWeapon();
        if (weakest && player_.tutorials.isDone(Tutorial::inventoryFusion1)) {
            return fuseInto(*weakest);
        }
        // The lists run from high to low, so the last entry is the item with the lowest gear
        // level.
        return withItemOpen(spareItems().back(), DescriptorAction::trashItem);
    }

    /// The least fused of the weapons that can still gain.
    std::optional<Raider> findWeakestWeapon() const {
        const auto progress = [&](Raider raider) {
            const InventoryItem& weapon = inventory_.equipped[GearType::weapon][raider];
            return fusionProgress(weapon, weapon.experience);
        };
        const Raider weakest = std::ranges::min(allOf<Raider>, {}, progress);
        // If even the least fused weapon has reached 1, all of them have, and fusing would only
        // waste the items.
        return progress(weakest) < 1 ? std::optional(weakest) : std::nullopt;
    }

    // Leads through the raider's filter, the worn weapon, the fusion button and the slots, one tap
    // a call. Each check assumes that the ones before it have passed, so their order matters.
    BackpackControl fuseInto(Raider raider) const {
        const GearCategory weapon = categoryOf(GearType::weapon, raider);
        if (selection_.filter != raider) {
            // Another raider's portrait has to be tapped first, to turn that filter off.
            return selection_.filter.value_or(raider);
        }
        if (selection_.worn != weapon) {
            return weapon;
        }
        return selection_.fusionActive ? fillFusionSlots(wornItem(player_, weapon)) : DescriptorAction::fusionItem;
    }

    BackpackControl fillFusionSlots(const InventoryItem& weapon) const {
        // Lowest first. When every item is the best of its slot, only one is given up.
        const std::size_t wanted = other_.empty() ? 1 : std::min(other_.size(), fusionSlotCount);
        // Reads the sorted list from its end: levels 9, 7, 4, 3, 2 give 2, 3, 4, 7 as fodder.
        const ItemPlaces fodder(spareItems().rbegin(), spareItems().rbegin() + static_cast<std::ptrdiff_t>(wanted));
        if (const std::optional<FusionSlot> slot = findSlotToEmpty(fodder)) {
            return *slot;
        }

        // Adds what is already slotted to see whether more is needed. For a weapon of gear level
        // 10 with 30 experience the aim is 40: with fodder worth 6 each, a second item is offered
        // at 36, and at 42 the advice turns to fusing.
        double experience = weapon.experience;
        for (const std::size_t place : selection_.slotted) {
            experience += fusionWorth(itemAt(place), tuning_);
        }
        const auto next = std::ranges::find_if(fodder, [&](std::size_t place) { return !selection_.isSlotted(place); });
        // The one best item that is given up goes in whatever the meter shows, so that GO never comes with no fodder.
        if (next != fodder.end() && (other_.empty() || experience <= fusionLevelsToAimFor * weapon.gearLevel)) {
            return ItemSlot{*next};
        }
        return DescriptorAction::fuseItems;
    }

    // Finds the first slot holding an item that is not among the fodder. Several such items are
    // cleared over several calls, before anything new is added.
    std::optional<FusionSlot> findSlotToEmpty(const ItemPlaces& fodder) const {
        for (std::size_t slot = 0; slot < selection_.slotted.size(); ++slot) {
            if (std::ranges::find(fodder, selection_.slotted[slot]) == fodder.end()) {
                return FusionSlot{slot};
            }
        }
        return std::nullopt;
    }

    const PlayerInfo& player_;
    const Inventory& inventory_;
    const BackpackSelection& selection_;
    const Tuning& tuning_;
    /// The items that nothing in their slot outranks, and the rest; both highest gear level first.
    ItemPlaces best_;
    ItemPlaces other_;
};

}  // namespace

// Each stage has its own tutorial: with two dungeons completed, having done dungeon4 no longer
// counts and inventoryIntermediate2 is needed. From three on no tutorial is asked for.
bool isAdvisorActive(const PlayerInfo& player) {
    const int completed = player.highestNormalDungeonCompleted;
    return completed >= 3 || (completed == 2 && player.tutorials.isDone(Tutorial::inventoryIntermediate2)) ||
           (completed == 1 && player.tutorials.isDone(Tutorial::dungeon4));
}

// The lists are built anew on each call, so the advice follows every change to the inventory.
std::optional<BackpackControl> nextInstruction(const PlayerInfo& player, const BackpackSelection& selection,
                                               const Tuning& tuning) {
    return Advisor(player, selection, tuning).advise();
}

std::optional<bool> isReadyForNextDungeon(const PlayerInfo& player) {
    const std::optional<LevelId> next = findFirstIncompleteDungeonAndLevel(player, DungeonKind::normal);
    const DungeonLevel* level = next ? findLevel(player, *next) : nullptr;
    if (!level) {
        return std::nullopt;
    }
    return player.gearLevel >= level->gearLevelRequired;
}

}  // namespace model
