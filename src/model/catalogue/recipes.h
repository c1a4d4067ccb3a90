// Turning a recipe or a bought chest into a piece of gear that suits the player's progress.
#pragma once

#include <optional>

#include "base/log.h"
#include "base/random.h"
#include "model/catalogue/gear_catalogue.h"
#include "model/player_info.h"
#include "model/tuning.h"

namespace model {

enum class RecipeSource { normal, special, toll, purchase };
constexpr auto enumeratorNames(RecipeSource) {
    return base::names("normal", "special", "toll", "purchase");
}

struct RecipeOptions {
    /// Offsets from the next dungeon's number, in place of the source's own window. A purchase has none of its own.
    std::optional<Range> qualitySpread{};
    /// The chance of the window's ceiling, else its floor. Without it the draw is even over the window.
    std::optional<double> betterQualityChance{};
    /// A gear level that the player already owns moves upward only.
    bool onlyBetterQuality = false;
    double chanceOfUpgradingLowest = 0;  ///< Purchases: the chance that the item is for the weakest slot.
    double chanceOfUpgradingMedian = 0;  ///< Purchases, tried next: the chance of one of the middling slots.
};

/// Borrows all it is given, so make one where it is needed. It reads the player record and never changes it.
class RecipeResolver {
public:
    RecipeResolver(const GearCatalogue& gear, const Tuning& tuning, base::Random& random, const base::Log& log)
        : gear_(gear), tuning_(tuning), random_(random), log_(log) {}

    /// The item of a recipe that was won in a dungeon.
    [[nodiscard]] InventoryItem unpack(const UnopenedRecipe& recipe, const PlayerInfo& player);

    /// The item of a chest that was bought in the shop, not yet crafted.
    [[nodiscard]] InventoryItem openBoughtChest(ChestTier tier, const PlayerInfo& player);

    /// Draws a gear level and a slot, leaning toward the weakest, and builds the nearest item that is not owned.
    [[nodiscard]] InventoryItem getRecipe(double baseQuality, RecipeSource source, const PlayerInfo& player,
                                          const RecipeOptions& options);

    /// The level nearest to `requested` at which the player holds no item of the category. The search goes upward with
    /// `onlyHigher`, downward first for a request far ahead of the player's progress, and otherwise both ways.
    [[nodiscard]] int findUnownedGearLevel(int requested, GearCategory category, const PlayerInfo& player,
                                           bool onlyHigher) const;

private:
    [[nodiscard]] Range qualityWindow(double baseQuality, RecipeSource source, const PlayerInfo& player,
                                      const RecipeOptions& options) const;
    [[nodiscard]] int drawQuality(Range window, const RecipeOptions& options);
    [[nodiscard]] int capQuality(int quality, RecipeSource source, const PlayerInfo& player) const;
    [[nodiscard]] GearSlotEntry pickGearSlot(const GearSlots& slots, int ceiling, const PlayerInfo& player);
    [[nodiscard]] GearSlotEntry pickPurchasedSlot(const GearSlots& slots, const RecipeOptions& options);

    const GearCatalogue& gear_;
    const Tuning& tuning_;
    base::Random& random_;
    const base::Log& log_;
};

}  // namespace model
