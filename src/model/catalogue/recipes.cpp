/*
 * Turns a recipe or a bought chest into one inventory item in two independent choices: a gear
 * level and a gear slot. The level is drawn from a window, capped for won recipes, and finally
 * moved to one that the player does not own in the chosen slot's category. Won recipes pick the
 * slot along an easing curve that favours weak gear, while purchases use fixed chances. Both count
 * slots from 1, weakest first. The random generator is shared, so reordering the draws changes the
 * results for a given sequence.
 */
#include "model/catalogue/recipes.h"

#include <algorithm>
#include <cmath>

#include "base/easing.h"
#include "model/formulas.h"

namespace model {
namespace {

// These are slot numbers counted from 1. They leave out the weakest slot and the three strongest;
// with 9 slots they would run from 2 to 6.
constexpr Range medianSlots{2, gearSlotCount - 3};

/// Keeps an eased draw of exactly 0 on the first slot.
constexpr double slotMargin = 0.01;

constexpr EnumMap<DungeonKind, RecipeSource> recipeSources{
    {RecipeSource::normal, RecipeSource::special, RecipeSource::toll}};

bool owns(const Inventory& inventory, GearCategory category, int gearLevel) {
    const auto matches = [&](const InventoryItem& item) {
        return categoryOf(item.type, item.character) == category && item.gearLevel == gearLevel;
    };
    // Gear that is being worn counts as owned too, so the search has to look in both places.
    return std::ranges::any_of(inventory.items, matches) ||
           std::ranges::any_of(inventory.equipped[typeOf(category)], matches);
}

GearCategory categoryOf(const GearSlotEntry& slot) {
    return model::categoryOf(slot.type, slot.color);
}

}  // namespace

InventoryItem RecipeResolver::unpack(const UnopenedRecipe& recipe, const PlayerInfo& player) {
    // Empty options leave the window to the recipe's source and make the draw even.
    return getRecipe(recipe.quality, recipeSources[recipe.type], player, {});
}

InventoryItem RecipeResolver::openBoughtChest(ChestTier tier, const PlayerInfo& player) {
    const BoughtChestVars& vars = tuning_.purchasedItemsVars.chests[tier];
    RecipeOptions options{.qualitySpread = vars.qualitySpread};
    // A bronze chest keeps the defaults: an even draw over its spread, zero chances that leave the
    // slot to a plain random pick, and a search that may also go down. The other tiers draw one
    // end of the window and search only upward.
    if (tier != ChestTier::bronze) {
        options.betterQualityChance = vars.betterQualityChance;
        options.onlyBetterQuality = true;
        options.chanceOfUpgradingLowest = vars.chanceOfUpgradingLowest;
        options.chanceOfUpgradingMedian = vars.chanceOfUpgradingMedian;
    }
    // The base only names the party's strength in the log: a purchase's window comes from its spread.
    return getRecipe(player.gearLevel / 3.0, RecipeSource::purchase, player, options);
}

InventoryItem RecipeResolver::getRecipe(double baseQuality, RecipeSource source, const PlayerInfo& player,
                                        const RecipeOptions& options) {
    const Range window = qualityWindow(baseQuality, source, player, options);
    const int drawn = drawQuality(window, options);
    log_.line("Recipe quality {} to {}, chose {} (base quality {}, source {})", window.low, window.high, drawn,
              baseQuality, nameOf(source));
    // The cap comes before the ownership search, so the final level can still end above it when
    // the levels below are taken.
    const int quality = capQuality(drawn, source, player);

    const GearSlots slots = getQualityOrderedGearTable(player, random_);
    const GearCategory category =
        categoryOf(source == RecipeSource::purchase ? pickPurchasedSlot(slots, options)
                                                    : pickGearSlot(slots, window.high, player));

    const int gearLevel = findUnownedGearLevel(quality, category, player, options.onlyBetterQuality);
    InventoryItem item = gear_.getInventoryItem(gearLevel, category, tuning_);
    log_.line("The recipe aquired = {}", item.name);
    return item;
}

int RecipeResolver::findUnownedGearLevel(int requested, GearCategory category, const PlayerInfo& player,
                                         bool onlyHigher) const {
    const auto isFree = [&](int gearLevel) {
        // Levels below 1 do not exist, and refusing them here lets the two-way search run past the
        // bottom without a check of its own.
        if (gearLevel < 1) {
            return false;
        }
        log_.line("itemToCheck = {}", gearLevel);
        return !owns(player.inventory, category, gearLevel);
    };
    if (isFree(requested)) {
        return requested;
    }

    // With an allowance of 3 and dungeon 10 next, a request of 13 or more is far ahead. It tries
    // every lower level first, and goes up only if all of them are owned.
    const bool isFarAhead = requested >= tuning_.chestVars.maxLootQualityAboveIdeal + player.nextNormalDungeon();
    if (isFarAhead && !onlyHigher) {
        for (int gearLevel = requested - 1; gearLevel >= 1; --gearLevel) {
            if (isFree(gearLevel)) {
                return gearLevel;
            }
        }
    }

    const bool goesBothWays = !isFarAhead && !onlyHigher;
    // On equal distance the lower level wins: from an owned 5 the search tries 4, 6, 3, 7. Nothing
    // but the inventory bounds the way up; the loop ends because the player holds a finite number
    // of items.
    for (int distance = 1;; ++distance) {
        if (goesBothWays && isFree(requested - distance)) {
            return requested - distance;
        }
        if (isFree(requested + distance)) {
            return requested + distance;
        }
    }
}

Range RecipeResolver::qualityWindow(double baseQuality, RecipeSource source, const PlayerInfo& player,
                                    const RecipeOptions& options) const {
    const ChestVars& vars = tuning_.chestVars;
    const Range spread = options.qualitySpread.value_or(
        source == RecipeSource::normal ? vars.normalRecipeQualitySpread : vars.specialRecipeQualitySpread);
    // A won recipe's quality is a whole gear level.
    const int centre = options.qualitySpread ? player.nextNormalDungeon() : static_cast<int>(std::lround(baseQuality));
    // Each end is clamped by itself, so a window may shrink near the limits: centre 2 with a
    // spread of -3 to 1 becomes 1 to 3.
    const auto bounded = [&](int offset) { return std::clamp(centre + offset, 1, tuning_.levelVars.numberOfDungeons); };
    return {.low = bounded(spread.low), .high = bounded(spread.high)};
}

int RecipeResolver::drawQuality(Range window, const RecipeOptions& options) {
    if (!options.betterQualityChance) {
        return random_.between(window.low, window.high);
    }
    // With a chance set, only the two ends can come up, never a level between them.
    const bool isBetter = random_.fraction() < *options.betterQualityChance;
    const int quality = isBetter ? window.high : window.low;
    log_.line("{} Quality of two = {}", isBetter ? "Better" : "Worse", quality);
    return quality;
}

int RecipeResolver::capQuality(int quality, RecipeSource source, const PlayerInfo& player) const {
    const ChestVars& vars = tuning_.chestVars;
    const int aboveIdeal =
        source == RecipeSource::normal ? vars.maxNormalLootQualityAboveIdeal : vars.maxSpecialLootQualityAboveIdeal;
    // With dungeon 10 next and an allowance of 2, a drawn 14 becomes 12. Purchases are exempt, as
    // their window is already centred on the player's progress.
    const int cap = player.nextNormalDungeon() + aboveIdeal;
    if (source == RecipeSource::purchase || quality <= cap) {
        return quality;
    }
    log_.line("Gear Quality was to much so is now = {} {} {}", cap, aboveIdeal, player.highestNormalDungeonCompleted);
    return cap;
}

GearSlotEntry RecipeResolver::pickGearSlot(const GearSlots& slots, int ceiling, const PlayerInfo& player) {
    // The further the weakest slot lags, the steeper the curve that favours it.
    const int gap = player.nextNormalDungeon() - slots.front().gearLevel;
    const bool lags = gap >= tuning_.chestVars.lootGapThreshHold;
    log_.line("{}, Gear Gap = {}", lags ? "easeInCubic" : "easeInSine", gap);
    // Both curves bend low draws toward 0, the weak end, and the cubic one bends harder: a draw of
    // 0.5 becomes 0.125, against about 0.29 on the sine curve.
    const double eased = (lags ? base::easeInCubic : base::easeInSine)(random_.fraction(), 0, 1, 1);

    const double place = base::easeNone(eased, slotMargin, gearSlotCount - slotMargin, 1);
    // Rounding up turns the place into a slot number from 1. With 9 slots, an eased 0.125 gives
    // about 1.13 and so slot 2. The minimum guards against a rounding error past the last slot.
    const int number = std::min(static_cast<int>(std::ceil(place)), gearSlotCount);
    const GearSlotEntry& slot = slots[number - 1];
    log_.line("Slot {}: {} {}, gear level {}, equipped {}", number, nameOf(slot.color), nameOf(slot.type),
              slot.gearLevel, slot.isEquipped);
    // A slot already at the window's ceiling would gain nothing from the draw, so the weakest slot
    // takes its place.
    if (slot.gearLevel >= ceiling) {
        log_.line("Gear Piece too good to upgrade, picking weakest player item");
        return slots.front();
    }
    return slot;
}

GearSlotEntry RecipeResolver::pickPurchasedSlot(const GearSlots& slots, const RecipeOptions& options) {
    const auto take = [&](std::string_view way, int number) {
        const GearSlotEntry& slot = slots[number - 1];
        log_.line("Upgrade {} {} {}", way, nameOf(categoryOf(slot)), slot.gearLevel);
        return slot;
    };
    if (random_.fraction() < options.chanceOfUpgradingLowest) {
        return take("Lowest", 1);
    }
    // This is a fresh draw, made only when the first fails, so the chances do not add up: 0.5 and
    // 0.5 give 50 percent lowest, 25 median and 25 random.
    if (random_.fraction() < options.chanceOfUpgradingMedian) {
        return take("Median", random_.between(medianSlots.low, medianSlots.high));
    }
    // The last resort covers all slots, so the weakest can still come up here.
    return take("Random", random_.between(1, gearSlotCount));
}

}  // namespace model
