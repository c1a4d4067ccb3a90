/*
 * Turns a loot quality into chests, bags and their contents. The quality is cut down to a whole
 * step from 0 to 10, and that step decides which stretch of the drop list a random draw may cover.
 * Chest contents and bag contents both roll through getItem, so a change to its table shifts both.
 * Making a chest or a bag draws nothing at random; its contents come from a separate call.
 */
#include "model/catalogue/loot_rolls.h"

#include <algorithm>

namespace model {
namespace {

constexpr double bestQuality = 10;
constexpr double platinumChestQuality = 7;
constexpr double goldChestQuality = 4;

constexpr XY chestPosition{0, 160};
constexpr XY lockedPlatinumChestPosition{6, 165};

/// An even draw over a run of drops in their order on the loot sheet.
LootDrop drawAmong(LootDrop first, LootDrop last, base::Random& random) {
    // The cast relies on the enumerators being contiguous and in sheet order, so a drop inserted
    // between the two ends joins the run. Both ends can be drawn.
    return static_cast<LootDrop>(random.between(static_cast<int>(first), static_cast<int>(last)));
}

LootDrop drawQualityFive(base::Random& random) {
    // Tenths 1 to 3 give a recipe, 4 and 5 give gold, and 6 to 10 lead to a second draw over the
    // materials: 30, 20 and 50 percent.
    const int tenths = random.between(1, 10);
    if (tenths <= 3) {
        return LootDrop::recipe;
    }
    return tenths <= 5 ? LootDrop::gold : drawAmong(LootDrop::string, LootDrop::rock, random);
}

ChestTier tierOf(double quality) {
    if (quality >= platinumChestQuality) {
        return ChestTier::platinum;
    }
    return quality >= goldChestQuality ? ChestTier::gold : ChestTier::bronze;
}

}  // namespace

std::optional<LootDrop> getItem(double quality, base::Random& random) {
    using enum LootDrop;
    // Clamping comes first so that the cast stays within the cases. The cast drops the fraction:
    // 6.9 rolls as 6, 12 as 10, and 0.9 or a negative quality as 0, which yields nothing.
    switch (static_cast<int>(std::clamp(quality, 0.0, bestQuality))) {
        case 10:
            return platinum;
        case 9:
            return recipe;
        case 8:
            return gold;
        case 7:
            return drawAmong(platinum, gold, random);
        case 6:
            return drawAmong(recipe, gold, random);
        case 5:
            return drawQualityFive(random);
        case 4:
            // A third of these rolls are recipes outright; the rest spread evenly from gold to
            // rock.
            return random.between(1, 3) == 3 ? recipe : drawAmong(gold, rock, random);
        case 3:
            return drawAmong(recipe, rock, random);
        case 2:
            return drawAmong(gold, rock, random);
        case 1:
            return drawAmong(string, rock, random);
        default:
            return std::nullopt;
    }
}

Chest getChest(double quality, bool locked) {
    const ChestTier tier = tierOf(quality);
    // The sheet holds each tier unlocked and then locked.
    const int frame = 2 * numberOf(tier) - (locked ? 0 : 1);

    TargetLook look;
    look.image = {.directoryName = "global", .fileName = "chests", .frameIndex = frame};
    look.imageEffects = {{.kind = ImageEffectKind::mirroredRandom}};
    look.imagePositionXY = tier == ChestTier::platinum && locked ? lockedPlatinumChestPosition : chestPosition;
    return {.tier = tier, .locked = locked, .look = look};
}

std::optional<LootBag> getLootBag(std::optional<double> quality) {
    return quality ? std::optional(LootBag{*quality}) : std::nullopt;
}

std::vector<LootDrop> getChestContents(ChestTier tier, const Tuning& tuning, base::Random& random) {
    const ChestContentsVars& vars = tuning.chestVars.contents[tier];
    // With 3 items, 2 possible extras and 1 recipe, the count is 3 to 5: one sure recipe and 2 to
    // 4 rolls.
    const int count = random.between(vars.numberOfItems, vars.numberOfItems + vars.possibleAdditionalItems);

    // If the count is below vars.recipes, the recipes are cut to the count and the loop below does
    // not run.
    std::vector<LootDrop> drops(std::min(count, vars.recipes), LootDrop::recipe);
    for (int position = vars.recipes; position < count; ++position) {
        // A roll that gives nothing still uses up its position, so the chest may hold fewer drops
        // than the count.
        if (const std::optional<LootDrop> drop = getItem(vars.itemQuality, random)) {
            drops.push_back(*drop);
        }
    }
    return drops;
}

std::vector<LootDrop> getLootBagContents(double quality, base::Random& random) {
    const std::optional<LootDrop> drop = getItem(quality, random);
    return drop ? std::vector{*drop} : std::vector<LootDrop>{};
}

}  // namespace model
